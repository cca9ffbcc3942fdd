#include "core/production_waste/record_delete.h"
#include "gui/gui_test_base.h"
#include "support/record_bytes.h"
#include "support/sys_io_fault.h"
#include "support/worked_example.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/mode_combo.h"
#include "window/widgets/read_only_memo.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <vector>

namespace {

std::string record(const std::string& name)
{
    return recordFileBytes({.name = name,
                            .properties = {"Пожароопасность"},
                            .hazardClass = "1",
                            .components = {name + " вещество", "5", "%"}});
}

} // namespace

class RecordDeletePageTest : public GuiTest {
protected:
    void store(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            writeBytes("tmp2." + std::to_string(n), record("Отход " + std::to_string(n)));
    }
    void openAndSelect(int row)
    {
        openPage(kProductionWastePage);
        clickRow("sgOthod", row);
    }
    QStringList previewNames()
    {
        return exportPreview("moutothod").filter("Наименование отхода: ");
    }
};

namespace {

// The cursor shown over the program at each rename of a file.
std::vector<Qt::CursorShape> g_cursorsAtRenames;

int renameNotingTheCursor(const Folder& at, const char* from, const char* to)
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    g_cursorsAtRenames.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
    return realSysIo().rename(at, from, to);
}

} // namespace

// The files move under the busy cursor, deleting and bringing back alike, and it is gone after.
TEST_F(RecordDeletePageTest, FilesMoveUnderTheBusyCursor)
{
    store({1, 2, 3});
    openAndSelect(0);
    sysIo().rename = renameNotingTheCursor;
    g_cursorsAtRenames.clear();
    click("bDelOth");
    EXPECT_FALSE(g_cursorsAtRenames.empty());
    EXPECT_EQ(std::count(g_cursorsAtRenames.begin(), g_cursorsAtRenames.end(), Qt::WaitCursor),
              static_cast<long>(g_cursorsAtRenames.size()));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    g_cursorsAtRenames.clear();
    click("bUndoOthod");
    sysIo().rename = realSysIo().rename;
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Отход 1", "Отход 2", "Отход 3"}));
    EXPECT_FALSE(g_cursorsAtRenames.empty());
    EXPECT_EQ(std::count(g_cursorsAtRenames.begin(), g_cursorsAtRenames.end(), Qt::WaitCursor),
              static_cast<long>(g_cursorsAtRenames.size()));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(messages.empty());
}

TEST_F(RecordDeletePageTest, DeletingTheOnlyRecordEmptiesThePage)
{
    store({1});
    openAndSelect(0);
    click("bDelOth");
    EXPECT_EQ(directoryListing(), "");
    EXPECT_EQ(gridRows("sgOthod"), QStringList{""});
    EXPECT_FALSE(enabled("bEditOthod"));
    EXPECT_FALSE(enabled("bDelOth"));
    EXPECT_TRUE(enabled("bNewOthod"));
    EXPECT_EQ(value("eName"), "");
    EXPECT_EQ(classifierValue("cbagr"), "");
    EXPECT_EQ(find<ModeCombo>("cbagr")->currentIndex(), -1);
    EXPECT_EQ(gridRows("sgsvva"), QStringList{""});
    EXPECT_EQ(gridRows("sgSostav"), QStringList{"||"});
    EXPECT_EQ(value("eVvo"), "");
    EXPECT_EQ(value("eUnit"), "%");
    EXPECT_TRUE(exportPreview("moutothod").isEmpty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(RecordDeletePageTest, DeletingTheLastOfThreeShowsTheSecond)
{
    store({1, 2, 3});
    openAndSelect(2);
    click("bDelOth");
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2");
    EXPECT_EQ(fileBytes("tmp2.2"), record("Отход 2"));
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Отход 1", "Отход 2"}));
    EXPECT_EQ(gridRow("sgOthod"), 1);
    EXPECT_EQ(value("eName"), "Отход 2");
    EXPECT_EQ(value("eVvo"), "Отход 2 вещество")
        << "the selection of the new last row shows its composition";
    EXPECT_TRUE(enabled("bDelOth"));
    EXPECT_EQ(previewNames(),
              (QStringList{"Наименование отхода: Отход 1", "Наименование отхода: Отход 2"}));
}

TEST_F(RecordDeletePageTest, DeletingTheFirstMovesTheOthersDown)
{
    store({1, 2, 3});
    openAndSelect(0);
    click("bDelOth");
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2");
    EXPECT_EQ(fileBytes("tmp2.1"), record("Отход 2"));
    EXPECT_EQ(fileBytes("tmp2.2"), record("Отход 3"));
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Отход 2", "Отход 3"}));
    EXPECT_EQ(gridRow("sgOthod"), 0);
    EXPECT_EQ(value("eName"), "Отход 2");
    EXPECT_EQ(value("eVvo"), "") << "the composition fields stay cleared";
    EXPECT_EQ(previewNames(),
              (QStringList{"Наименование отхода: Отход 2", "Наименование отхода: Отход 3"}));
}

namespace {

// A record file that cannot be read once the deletion's journal has come and gone, as a disk
// failing right after the moves would leave it.
bool g_journalSeen = false;

int openFailingAfterTheMoves(const Folder& at, const char* name, OpenAs how)
{
    const std::string file = name;
    if (file.find("tmp2.journal") != std::string::npos)
        g_journalSeen = true;
    if (g_journalSeen && how == OpenAs::Read && file.starts_with("tmp2.") &&
        !fileExists(kDeleteJournal)) {
        errno = EIO;
        return -1;
    }
    return realSysIo().open(at, name, how);
}

} // namespace

// The previews follow a deletion even when the record to be shown after it cannot be read.
TEST_F(RecordDeletePageTest, EveryViewFollowsADeletionWhateverIsShownNext)
{
    store({1, 2, 3});
    EXPECT_EQ(previewNames().size(), 3) << "the preview shown before";
    clickTab(kProductionWastePage);
    clickRow("sgOthod", 0);
    g_journalSeen = false;
    sysIo().open = openFailingAfterTheMoves;
    click("bDelOth");
    sysIo() = realSysIo();
    EXPECT_EQ(takeMessages(), QStringList{"I/O error 5."});
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2");
    EXPECT_EQ(previewNames(),
              (QStringList{"Наименование отхода: Отход 2", "Наименование отхода: Отход 3"}));
}

TEST_F(RecordDeletePageTest, AFailedRenameChangesNothing)
{
    store({1, 2, 3});
    openAndSelect(0);
    {
        // The journal and the set-aside record are renamed into place, tmp2.2 moves down, then
        // tmp2.3 cannot.
        SysIoFault fault(SysIoFault::Call::Rename, EIO, 3, 1);
        click("bDelOth");
    }
    EXPECT_EQ(takeErrors(), QStringList{"I/O error 5."});
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(fileBytes("tmp2." + std::to_string(n)), record("Отход " + std::to_string(n)));
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Отход 1", "Отход 2", "Отход 3"}));
    EXPECT_EQ(value("eName"), "Отход 1");
}

TEST_F(RecordDeletePageTest, ADeletionThatCannotBeUndoneIsFinishedAtTheNextStart)
{
    store({1, 2, 3});
    openAndSelect(0);
    {
        // The journal and setting record 1 aside work; every later rename fails, moving and
        // putting back alike.
        SysIoFault fault(SysIoFault::Call::Rename, EIO, 2);
        click("bDelOth");
    }
    EXPECT_EQ(takeErrors(),
              QStringList{"I/O error 5.\rУдаление отхода не завершено. Оно будет завершено при "
                          "следующем запуске программы; до тех пор отходы производства изменять "
                          "нельзя."});
    click("bNewOthod");
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rУдаление отхода не завершено, поэтому отходы производства "
                          "изменять нельзя.\rЗапустите программу заново: удаление будет "
                          "завершено."});
    EXPECT_FALSE(pageIsHeld());

    restart();
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rУдаление отхода производства, прерванное при прошлой работе "
                          "программы, завершено: следующие за ним отходы получили номера на "
                          "единицу меньше."});
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2");
    EXPECT_EQ(fileBytes("tmp2.1"), record("Отход 2"));
    EXPECT_EQ(fileBytes("tmp2.2"), record("Отход 3"));
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Отход 2", "Отход 3"}));
}

// "Вернуть" after a deletion puts the record back at its place and number, the later ones back
// under theirs, and shows it, for the first, a middle, the last and the only record.
TEST_F(RecordDeletePageTest, ADeletedRecordCanBeBroughtBack)
{
    const struct {
        std::initializer_list<int> stored;
        int row;
    } cases[] = {{{1, 2, 3}, 0}, {{1, 2, 3}, 1}, {{1, 2, 3}, 2}, {{1}, 0}};
    for (const auto& c : cases) {
        clearDirectory();
        store(c.stored);
        restart();
        const std::string files = everyFile();
        const QStringList rows = gridRows("sgOthod");
        openAndSelect(c.row);
        click("bDelOth");
        ASSERT_TRUE(find("pnUndoOthod")->isVisible()) << c.row;
        EXPECT_EQ(value("lUndoOthod"), "Отход удален.");
        click("bUndoOthod");
        EXPECT_FALSE(find("pnUndoOthod")->isVisible());
        EXPECT_EQ(everyFile(), files) << c.row;
        EXPECT_EQ(gridRows("sgOthod"), rows) << c.row;
        EXPECT_EQ(gridRow("sgOthod"), c.row);
        EXPECT_EQ(value("eName"), "Отход " + QString::number(c.row + 1));
        EXPECT_EQ(previewNames().size(), rows.size());
        EXPECT_TRUE(messages.empty()) << c.row;
    }
}

// A record file changed by another program after the deletion: nothing is written, the failure
// names the file, and the list stays as the deletion left it.
TEST_F(RecordDeletePageTest, BringingBackRefusesWhenALaterFileChanged)
{
    store({1, 2, 3});
    openAndSelect(0);
    click("bDelOth");
    writeBytes("tmp2.2", record("Чужой"));
    const std::string files = everyFile();
    click("bUndoOthod");
    EXPECT_EQ(takeErrors(),
              QStringList{"Внимание!\rФайл \"tmp2.2\" изменен после удаления отхода, поэтому "
                          "удаленный отход вернуть нельзя. Файлы отходов производства не "
                          "изменены."});
    EXPECT_EQ(everyFile(), files);
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Отход 2", "Отход 3"}));
}

TEST_F(RecordDeletePageTest, BringingBackThatCannotBeFinishedIsFinishedAtTheNextStart)
{
    store({1, 2, 3});
    openAndSelect(0);
    click("bDelOth");
    {
        // The journal is put in place and the last record moves up; every rename after fails.
        SysIoFault fault(SysIoFault::Call::Rename, EIO, 2);
        click("bUndoOthod");
    }
    EXPECT_EQ(takeErrors(),
              QStringList{"I/O error 5.\rВозврат удаленного отхода не завершен. Он будет завершен "
                          "при следующем запуске программы; до тех пор отходы производства "
                          "изменять нельзя."});
    restart();
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rВозврат удаленного отхода производства, прерванный при "
                          "прошлой работе программы, завершен: отход снова на своем месте, а "
                          "следующие за ним отходы получили прежние номера."});
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(fileBytes("tmp2." + std::to_string(n)), record("Отход " + std::to_string(n)));
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Отход 1", "Отход 2", "Отход 3"}));
}

// "Вернуть" stopped before it moved anything gives the bringing back up: the files stay as the
// deletion left them, nothing waits for the next start, and the section may be changed.
TEST_F(RecordDeletePageTest, BringingBackStoppedBeforeItsFirstMoveLocksNothing)
{
    store({1, 2, 3});
    openAndSelect(0);
    click("bDelOth");
    {
        // The journal is put in place; every rename after it fails.
        SysIoFault fault(SysIoFault::Call::Rename, EIO, 1);
        click("bUndoOthod");
    }
    EXPECT_EQ(takeErrors(), QStringList{"I/O error 5."});
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2");
    EXPECT_EQ(fileBytes("tmp2.1"), record("Отход 2"));
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Отход 2", "Отход 3"}));
    click("bNewOthod");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(pageIsHeld()) << "nothing waits for the next start";
}

// A start that cannot finish the moves of an interrupted deletion, or of its taking back, says
// why, naming the journal, and loads nothing: every change, the export and the report are
// refused, naming the journal too, and nothing is written. Advice never loses the record being
// brought back.
TEST_F(RecordDeletePageTest, AStartThatCannotFinishTheMovesRefusesEveryChangeNamingTheJournal)
{
    const struct {
        const char* what;
        std::function<void()> leave; // leaves the moves unfinished, and the files changed
        const char* error;
        const char* cause;
    } cases[] = {
        {"a damaged journal", [] { writeBytes(kDeleteJournal, "delete\r\n2\r\nx\r\n"); },
         "Файл \"~tmp2.journal\" поврежден: прерванное удаление отхода нельзя завершить.\r"
         "Проверьте файлы отходов производства и удалите этот файл.",
         "прерванное удаление отхода"},
        {"a deletion stopped by another program",
         [this] {
             {
                 // The journal and setting record 1 aside work; every later rename fails.
                 SysIoFault fault(SysIoFault::Call::Rename, EIO, 2);
                 click("bDelOth");
             }
             writeBytes("tmp2.3", record("Чужой"));
         },
         "Файл \"tmp2.3\" изменился после того, как началось удаление отхода, поэтому удаление "
         "нельзя ни завершить, ни отменить.\rПроверьте файлы отходов производства и удалите файл "
         "\"~tmp2.journal\".",
         "прерванное удаление отхода"},
        {"a bringing back stopped by another program",
         [this] {
             click("bDelOth");
             {
                 // The journal is put in place and the last record moves up; every rename after
                 // it fails.
                 SysIoFault fault(SysIoFault::Call::Rename, EIO, 2);
                 click("bUndoOthod");
             }
             writeBytes("tmp2.1", record("Чужой"));
         },
         "Файл \"tmp2.1\" изменился после того, как начался возврат удаленного отхода, поэтому "
         "возврат нельзя ни завершить, ни отменить.\rВозвращаемый отход хранится в файле "
         "\"~tmp2.1.part\": скопируйте этот файл в другую папку, чтобы не потерять отход, затем "
         "проверьте файлы отходов производства и удалите файл \"~tmp2.journal\".",
         "прерванный возврат удаленного отхода"},
    };
    for (const auto& c : cases) {
        close();
        clearDirectory();
        writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
        store({1, 2, 3});
        openAndSelect(0);
        c.leave();
        messages.clear();
        const std::string files = everyFile();
        restart();
        EXPECT_EQ(takeErrors(), QStringList{QString::fromUtf8(c.error)}) << c.what;
        const QString cause = QStringLiteral("Внимание!\rПри запуске программы не удалось "
                                             "завершить %1 (файл \"~tmp2.journal\")")
                                  .arg(QString::fromUtf8(c.cause));
        const struct {
            int page;
            const char* button;
            QString refusal;
        } refused[] = {
            {kProducerPage, "beditPredpr",
             cause + ", поэтому сведения этого раздела загружены не полностью и изменять их "
                     "нельзя: сохранение заменило бы данные, которые программа не "
                     "прочитала.\rУстраните причину ошибки и запустите программу заново."},
            {kProductionWastePage, "bNewOthod", {}},
            {kConsumptionWastePage, "bNewPer", {}},
            {kExportPage, "ballsave",
             cause + ", поэтому экспортный файл не записан.\rУстраните причину ошибки и "
                     "запустите программу заново."},
            {kExportPage, "bReport",
             cause + ", поэтому отчет PDF не записан.\rУстраните причину ошибки и запустите "
                     "программу заново."},
        };
        for (const auto& r : refused) {
            clickTab(r.page);
            click(r.button);
            EXPECT_EQ(takeMessages(),
                      QStringList{r.refusal.isEmpty() ? refused[0].refusal : r.refusal})
                << c.what << " " << r.button;
            EXPECT_FALSE(pageIsHeld()) << c.what << " " << r.button;
        }
        EXPECT_EQ(everyFile(), files) << c.what;
    }
}

// A taking back killed before its journal was in place leaves its marker and its record set
// aside; the next start says that the record was not brought back, and clears both away.
TEST_F(RecordDeletePageTest, AStartAfterATakingBackKilledBeforeItsJournalSaysSo)
{
    store({1, 2});
    writeBytes(kRestoreMarker, "");
    writeBytes("~tmp2.1.part", record("Отход 0"));
    form();
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rУдаленный отход не возвращен: работа программы прервалась, "
                          "когда возврат еще не начался. Отходы производства остались такими, "
                          "какими были после удаления."});
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2");
    restart();
    EXPECT_TRUE(messages.empty()) << "said once";
}
