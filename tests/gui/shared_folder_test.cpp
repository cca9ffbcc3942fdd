// Another program in the same folder: a second window or export is kept out, and no save goes
// over a file that changed after the window read it.
#include "core/production_waste/record_delete.h"
#include "core/workfile/folder_lock.h"
#include "gui/gui_test_base.h"
#include "support/record_bytes.h"
#include "support/worked_example.h"
#include "window/app/command_line.h"

#include "support/sys_io_fault.h"
#include "window/app/enterprises.h"

#include <cerrno>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif
#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

const QString kFolderInUse = QStringLiteral(
    "Внимание!\rЭта папка уже открыта в другом окне программы «Тарвен». Две программы, "
    "изменяющие одни и те же файлы, потеряли бы сведения друг друга.\rПродолжите работу в том "
    "окне или закройте его и запустите программу снова.");

QString changedMessage(const char* file)
{
    return QStringLiteral("Внимание!\rФайл \"%1\" изменен другой программой после того, как эта "
                          "программа его прочитала. Сведения не сохранены, чтобы не потерять эти "
                          "изменения.\rЗапустите программу заново, чтобы увидеть файл таким, "
                          "каков он сейчас.")
        .arg(QLatin1String(file));
}

std::string record(int n)
{
    return recordFileBytes({.name = "Отход " + std::to_string(n)});
}

} // namespace

class SharedFolderTest : public GuiTest {
protected:
    // Every change, the export and the report refused, each with the message `refusal` gives
    // for what is not written, and no page left being edited.
    void expectEveryChangeRefused(const std::function<QString(const QString& what)>& refusal)
    {
        const struct {
            int page;
            const char* button;
            const char* what;
        } refused[] = {
            {kProducerPage, "beditPredpr", "изменения"},
            {kProductionWastePage, "bNewOthod", "изменения"},
            {kConsumptionWastePage, "bNewPer", "изменения"},
            {kExportPage, "ballsave", "экспортный файл"},
            {kExportPage, "bReport", "отчет PDF"},
        };
        for (const auto& r : refused) {
            clickTab(r.page);
            click(r.button);
            EXPECT_EQ(takeMessages(), QStringList{refusal(QString::fromUtf8(r.what))}) << r.button;
            EXPECT_FALSE(pageIsHeld()) << r.button;
        }
    }
};

TEST_F(SharedFolderTest, OneWindowWorksInAFolderAtATime)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    form();
    const std::string stored = everyFile();
    {
        MainWindow second(workHere());
        EXPECT_FALSE(second.opened());
        EXPECT_EQ(takeMessages(), QStringList{kFolderInUse});
    }
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(exportFromCommandLine(WorkFolder(folder()), out, err), 1);
    std::rewind(err);
    char text[64] = {};
    std::fgets(text, sizeof text, err);
    EXPECT_STREQ(text, "Внимание!\n");
    std::fclose(out);
    std::fclose(err);
    EXPECT_EQ(everyFile(), stored);

    restart(); // the first window closed, the folder is free again
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(form().opened());
}

// The window keeps what it read; a save finds the file another program changed since.
TEST_F(SharedFolderTest, NoSaveGoesOverAFileChangedSinceItWasRead)
{
    const struct {
        const char* what;
        int page;
        std::vector<const char*> start; // the clicks that open an entry
        const char* changed;            // the file another program rewrites meanwhile
        const char* commit;             // the click that would write over it
    } cases[] = {
        {"producer", kProducerPage, {"beditPredpr"}, "tmp1.1", "bSavePredpr"},
        {"record", kProductionWastePage, {"bEditOthod"}, "tmp2.1", "bSaveOthod"},
        {"consumption", kConsumptionWastePage, {"bEditPer"}, "tmp3.1", "bSavePer"},
        {"consumption delete", kConsumptionWastePage, {}, "tmp3.1", "bDelPer"},
        {"record delete", kProductionWastePage, {}, "tmp2.2", "bDelOth"},
    };
    for (const auto& c : cases) {
        clearDirectory();
        writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
        writeBytes("tmp2.1", record(1));
        writeBytes("tmp2.2", record(2));
        writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
        restart();
        openPage(c.page);
        for (const char* click : c.start)
            this->click(click);
        writeBytes(c.changed, "another program\r\n");
        const std::string changed = everyFile();
        click(c.commit);
        EXPECT_EQ(takeErrors(), QStringList{changedMessage(c.changed)}) << c.what;
        EXPECT_EQ(everyFile(), changed) << c.what;
    }
}

// After a save refused over a file another program changed, "Отменить" shows the file as it is
// now, and the entry opened again is saved over it.
TEST_F(SharedFolderTest, CancellingShowsTheChangedFileWhichCanThenBeSaved)
{
    std::vector<std::string> producer = example::producerLines();
    producer[1] = "ООО Другое";
    const struct {
        int page;
        const char* edit;
        const char* save;
        const char* cancel;
        const char* file;
        std::string changed; // what another program writes there
    } cases[] = {
        {kProducerPage, "beditPredpr", "bSavePredpr", "bCancelPredpr", "tmp1.1",
         cp1251Lines(producer)},
        {kProductionWastePage, "bEditOthod", "bSaveOthod", "bDelOthod", "tmp2.1",
         recordFileBytes({.name = "Другой",
                          .code = "123456789",
                          .fkkoName = "Другое",
                          .components = {"Вода", "1", "%"}})},
        {kConsumptionWastePage, "bEditPer", "bSavePer", "bCancelPer", "tmp3.1",
         cp1251Lines({"123456789", "Другой отход"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        clearDirectory();
        writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
        writeBytes("tmp2.1", record(1));
        writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
        restart();
        openPage(c.page);
        click(c.edit);
        writeBytes(c.file, c.changed);
        click(c.save);
        EXPECT_EQ(takeErrors(), QStringList{changedMessage(c.file)});
        click(c.cancel);
        click(c.edit);
        click(c.save);
        EXPECT_EQ(takeErrors(), QStringList{});
        EXPECT_FALSE(pageIsHeld());
        EXPECT_EQ(fileBytes(c.file), c.changed);
    }
}

// Window A has record 5 open while another program deletes record 2: the file that now holds
// record 6 is not overwritten with record 5.
TEST_F(SharedFolderTest, ARecordMovedByAnotherProgramIsNotOverwritten)
{
    for (int n = 1; n <= 6; ++n)
        writeBytes("tmp2." + std::to_string(n), record(n));
    openPage(kProductionWastePage);
    clickRow("sgOthod", 4);
    click("bEditOthod");
    type("eName", " исправленный");
    ASSERT_EQ(deleteRecord(folder(), 2, 6).outcome, DeleteOutcome::Deleted);
    click("bSaveOthod");
    EXPECT_EQ(takeErrors(), QStringList{changedMessage("tmp2.5")});
    EXPECT_EQ(fileBytes("tmp2.5"), record(6));
    EXPECT_TRUE(pageIsHeld()) << "the entry is kept to be given up or saved elsewhere";
    click("bDelOthod");
    EXPECT_FALSE(pageIsHeld());
}

// A lock file that cannot be opened (here a directory under its name) is never passed over in
// silence: the start says so, naming it, and every change, the export and the report are
// refused, writing nothing, as no lock keeps another window out.
TEST_F(SharedFolderTest, ALockFileThatCannotBeOpenedSaysSoAndRefusesEveryChange)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    std::filesystem::create_directory("~tarven.lock");
    const std::string stored = everyFile();
    form();
    EXPECT_EQ(takeMessages(),
              QStringList{QStringLiteral(
                              "Внимание!\rВ папке \"%1\" не удалось открыть файл блокировки "
                              "\"~tarven.lock\": под этим именем лежит не обычный файл, или он "
                              "недоступен. Без блокировки другое окно программы могло бы изменять "
                              "те же файлы, поэтому сведения можно только просматривать.\rУдалите "
                              "\"~tarven.lock\" из папки и запустите программу снова.")
                              .arg(folderShown(QByteArray::fromStdString(folder().path())))});
    EXPECT_EQ(value("eKratk"), "ООО Пример") << "what is there is shown";
    expectEveryChangeRefused([](const QString& what) {
        return QStringLiteral(
                   "Внимание!\rПапку не удалось заблокировать для этого окна, поэтому %1 "
                   "сохранить нельзя.\rУдалите файл \"~tarven.lock\" из папки "
                   "предприятия и запустите программу снова.")
            .arg(what);
    });
    EXPECT_EQ(everyFile(), stored);
}

#ifndef _WIN32
// A lock file of another user that this one cannot open keeps the folder that user's: while a
// window holds it, the start says so naming the file and its owner; once nobody holds it, the
// start asks, and the lock file is set aside only when the user agrees. Either way, while the
// folder is not this window's, every change, the export and the report are refused, and so is
// an export from the command line.
TEST_F(SharedFolderTest, AnotherUsersLockFileKeepsTheFolderUntilItIsSetAside)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    writeBytes(kFolderLockName, "");
    ASSERT_EQ(::chown(kFolderLockName, 4321, 4321), 0);
    const std::string stored = everyFile();
    const QString folderName = folderShown(QByteArray::fromStdString(folder().path()));
    const QString heldBy =
        QStringLiteral("Внимание!\rПапку \"%1\" держит другой пользователь (4321) или его "
                       "окно было закрыто аварийно: файл блокировки \"~tarven.lock\" "
                       "принадлежит этому пользователю, и открыть его нельзя.")
            .arg(folderName);
    const auto refusal = [](const QString& what) {
        return QStringLiteral("Внимание!\rПапку держит другой пользователь, поэтому %1 сохранить "
                              "нельзя.\rЗапустите программу снова, когда он закроет окно "
                              "программы в этой папке.")
            .arg(what);
    };
    // This user, root in the tests, could open any file: the lock file refuses it here.
    const auto startRefused = [this] {
        SysIoFault refused(SysIoFault::Call::OpenLock, EACCES, 0, 1);
        restart();
    };

    {
        const int held = ::open(kFolderLockName, O_RDONLY);
        ASSERT_EQ(::flock(held, LOCK_EX), 0); // the other user's window
        startRefused();
        EXPECT_TRUE(questions.isEmpty()) << "never offered while held";
        EXPECT_EQ(takeMessages(),
                  QStringList{heldBy +
                              " Без блокировки другое окно программы могло бы изменять те же "
                              "файлы, поэтому сведения можно только просматривать.\rЗапустите "
                              "программу снова, когда пользователь 4321 закроет окно программы в "
                              "этой папке."});
        expectEveryChangeRefused(refusal);
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        {
            SysIoFault refused(SysIoFault::Call::OpenLock, EACCES, 0, 1);
            close();
            EXPECT_EQ(exportFromCommandLine(WorkFolder(folder()), out, err), 1);
        }
        std::fclose(out);
        std::fclose(err);
        ::close(held);
    }
    EXPECT_EQ(everyFile(), stored) << "nothing written";

    const QString question =
        heldBy + "\rСейчас этот файл не занят ничьим окном. Если пользователь 4321 не работает в "
                 "этой папке, блокировку можно снять: файл будет переименован в "
                 "\"~tarven.lock.old\". Иначе сведения можно только просматривать.";
    answer = QStringLiteral("Только просмотр");
    startRefused();
    EXPECT_EQ(questions, QStringList{question});
    EXPECT_TRUE(takeMessages().isEmpty()) << "the question said it all";
    expectEveryChangeRefused(refusal);
    EXPECT_EQ(everyFile(), stored);

    questions.clear();
    answer = QStringLiteral("Снять блокировку");
    startRefused();
    EXPECT_EQ(questions, QStringList{question});
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_TRUE(fileExists("~tarven.lock.old"));
    clickTab(kProducerPage);
    click("beditPredpr");
    EXPECT_TRUE(pageIsHeld()) << "the folder is this window's now";
}
#endif

// A folder that cannot be written says so once at start; the window shows what is there, and
// every change, the export and the report are refused with a message, writing nothing.
TEST_F(SharedFolderTest, AFolderThatCannotBeWrittenSaysSoAndRefusesEveryChange)
{
    example::store();
    const std::string stored = everyFile();
    for (const int err : {EACCES, EROFS}) {
        {
            SysIoFault readOnly(SysIoFault::Call::OpenLock, err);
            restart();
        }
        EXPECT_EQ(takeMessages(),
                  QStringList{QStringLiteral(
                                  "Внимание!\rВ папку \"%1\" нельзя записывать: она доступна "
                                  "только для чтения.\rСведения можно просматривать, но сохранить "
                                  "изменения, экспортный файл и отчет PDF в этой папке нельзя.")
                                  .arg(folderShown(QByteArray::fromStdString(folder().path())))});
        EXPECT_EQ(value("eKratk"), "ООО Пример") << "what is there is shown";
        expectEveryChangeRefused([](const QString& what) {
            return QStringLiteral("Внимание!\rПапка доступна только для чтения, поэтому %1 "
                                  "сохранить нельзя.\rЧтобы работать с этими сведениями, откройте "
                                  "папку, в которую можно записывать.")
                .arg(what);
        });
        EXPECT_EQ(everyFile(), stored);
    }

    restart();
    EXPECT_TRUE(takeMessages().isEmpty()) << "a folder that can be written says nothing";
}
