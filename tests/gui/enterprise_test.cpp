// One folder per enterprise: the title names it, the menu start opens the one used last or
// asks, and the window switches to another as a start there would.
#include "core/workfile/folder_lock.h"
#include "gui/gui_test_base.h"
#include "support/record_bytes.h"
#include "support/worked_example.h"
#include "window/app/command_line.h"
#include "window/app/enterprise_chooser.h"
#include "window/app/enterprises.h"
#include "window/app/folder_dialog.h"
#include "window/app/menu_start.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <tuple>
#ifndef _WIN32
#include "support/as_user.h"
#endif

namespace fs = std::filesystem;

namespace {

// A folder as the list keeps it: its name's bytes, which on Windows are UTF-8 with "/".
QByteArray bytesOf(const fs::path& folder)
{
    const std::u8string name = folder.generic_u8string();
    return QByteArray(reinterpret_cast<const char*>(name.data()), qsizetype(name.size()));
}

// A folder as the window shows it, with the system's own separators.
QString shown(const fs::path& folder)
{
    return QDir::toNativeSeparators(QString::fromUtf8(bytesOf(folder)));
}

QString nameOf(const fs::path& folder)
{
    return QString::fromUtf8(bytesOf(folder.filename()));
}

fs::path pathOf(const QString& folder)
{
    return fs::path(folder.toStdU16String());
}

QString titleFor(const QString& name, const fs::path& folder)
{
    return QStringLiteral("Тарвен — %1 — %2").arg(name, shown(folder));
}

// Working files in `folder`, a folder other than the test's own.
void storeEnterprise(const fs::path& folder, const std::string& shortName)
{
    const fs::path here = fs::current_path();
    fs::current_path(folder);
    std::vector<std::string> producer = example::producerLines();
    producer[1] = shortName;
    writeBytes("tmp1.1", cp1251Lines(producer));
    writeBytes("tmp2.1", recordFileBytes({.name = "Первый"}));
    writeBytes("tmp2.3", recordFileBytes({.name = "Третий"})); // a gap, as a start reports it
    fs::current_path(here);
}

} // namespace

class EnterpriseTest : public GuiTest {
protected:
    // Clicks the button of the open chooser, after choosing its row `row`.
    void chooseInDialog(int row, const char* button)
    {
        QApplication::processEvents();
        auto* chooser = form().findChild<EnterpriseChooser*>();
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(chooser->isVisible());
        chooser->findChild<QListWidget*>("enterpriseList")->setCurrentRow(row);
        chooser->findChild<QPushButton*>(button)->click();
        QApplication::processEvents();
    }
    QTemporaryDir other;
};

TEST_F(EnterpriseTest, TheTitleNamesTheEnterpriseAndItsFolder)
{
    const fs::path folder = fs::current_path();
    EXPECT_EQ(form().windowTitle(), titleFor(nameOf(folder), folder));
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    restart();
    EXPECT_EQ(form().windowTitle(), titleFor("ООО Пример", folder));
    openPage(kProducerPage);
    click("beditPredpr");
    type("eKratk", "ООО Новое", true);
    click("bSavePredpr");
    EXPECT_EQ(form().windowTitle(), titleFor("ООО Новое", folder));
}

#ifndef _WIN32
// Another program renames the folder while the window works in it: the window goes on writing
// there, and its title and the list of enterprises follow the new path as soon as it is looked
// at again.
TEST_F(EnterpriseTest, TheTitleAndTheListFollowAFolderRenamedUnderTheWindow)
{
    const fs::path folder = fs::current_path();
    const fs::path renamed = folder.string() + "-переименована";
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    EnterpriseList().remember({bytesOf(folder), QStringLiteral("ООО Пример")});
    openPage(kProducerPage);
    fs::rename(folder, renamed);
    clickTab(kProductionWastePage);
    EXPECT_EQ(form().windowTitle(), titleFor("ООО Пример", renamed));
    EXPECT_EQ(EnterpriseList().recent().front().folder, bytesOf(renamed));
    EXPECT_EQ(EnterpriseList().recent().size(), 1u);
    clickTab(kProducerPage);
    click("beditPredpr");
    type("eKratk", "ООО Новое", true);
    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    std::vector<std::string> producer = example::producerLines();
    producer[1] = "ООО Новое";
    EXPECT_EQ(fileBytes((renamed / "tmp1.1").string()), cp1251Lines(producer));
    close();
    fs::rename(renamed, folder);
}

// The folder removed under the window: every save, deletion, taking back, the export and the
// report say so, naming the folder, instead of blaming a file or a missing section.
TEST_F(EnterpriseTest, EveryActionSaysThatTheFolderIsGone)
{
    const fs::path folder = fs::current_path();
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    writeBytes("tmp2.1", recordFileBytes({.name = "Первый"}));
    writeBytes("tmp2.2", recordFileBytes({.name = "Второй"}));
    writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
    openPage(kProductionWastePage);
    click("bDelOth"); // the first record, for "Вернуть" once the folder is gone
    ASSERT_TRUE(takeMessages().isEmpty());
    const fs::path aside = folder.string() + "-копия";
    fs::create_directory(aside);
    fs::copy(folder, aside);
    fs::remove_all(folder);
    const QString gone = QStringLiteral("Внимание!\rПапка \"%1\" удалена или перемещена, поэтому "
                                        "записать в нее ничего нельзя.\rВыберите папку "
                                        "предприятия заново или запустите программу снова.")
                             .arg(shown(folder));
    const struct {
        int page;
        std::vector<const char*> clicks;
    } actions[] = {
        {kProductionWastePage, {"bUndoOthod"}},
        {kProductionWastePage, {"bDelOth"}},
        {kProductionWastePage, {"bEditOthod", "bSaveOthod", "bDelOthod"}},
        {kConsumptionWastePage, {"bDelPer"}},
        {kExportPage, {"ballsave"}},
        {kExportPage, {"bReport"}},
        {kExportPage, {"bXlsx"}},
        {kProducerPage, {"beditPredpr", "bSavePredpr"}}, // last: its entry stays open
    };
    answer = QStringLiteral("Записать"); // past the question of the check of all data
    for (const auto& a : actions) {
        clickTab(a.page);
        for (const char* button : a.clicks)
            click(button);
        EXPECT_EQ(takeMessages(), QStringList{gone}) << a.clicks.front();
    }
    EXPECT_FALSE(fs::exists(folder)) << "nothing was made anew";
    answer = QStringLiteral("Не сохранять");
    close();
    fs::rename(aside, folder);
}
#endif

// An enterprise that holds nothing yet, chosen or made in the list, opens on the producer's
// page; the program started in an empty folder stays on "О программе".
TEST_F(EnterpriseTest, AnEnterpriseWithNothingYetOpensOnTheProducersPage)
{
    EXPECT_EQ(currentPage(), kAboutPage);
    EnterpriseList().remember({bytesOf(pathOf(other.path())), QString()});
    click("bEnterprise");
    chooseInDialog(0, "bOpenEnterprise");
    EXPECT_EQ(form().windowTitle(), titleFor(nameOf(pathOf(other.path())), pathOf(other.path())));
    EXPECT_EQ(currentPage(), kProducerPage);
}

TEST_F(EnterpriseTest, SwitchingLoadsTheOtherFolderAsAStartThere)
{
    const fs::path first = fs::current_path();
    const fs::path second = pathOf(other.path());
    storeEnterprise(second, "ООО Второе");
    writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
    const std::string firstFiles = everyFile();
    EnterpriseList().remember({bytesOf(second), QStringLiteral("ООО Второе")});
    form();
    click("bEnterprise");
    chooseInDialog(0, "bOpenEnterprise");

    EXPECT_EQ(fs::current_path(), first) << "the process's current directory is never changed";
    EXPECT_EQ(form().windowTitle(), titleFor("ООО Второе", second));
    EXPECT_EQ(currentPage(), kAboutPage) << "the window starts over";
    EXPECT_EQ(questions.size(), 1) << "the gap there is found as at a start";
    EXPECT_EQ(takeErrors(), QStringList{"File not found."});
    EXPECT_EQ(value("eKratk"), "ООО Второе");
    EXPECT_EQ(gridRows("sgPer"), QStringList{"|"}) << "nothing of the first folder is left";
    openPage(kConsumptionWastePage);
    click("bNewPer");
    EXPECT_EQ(takeMessages().size(), 1) << "the unread section is locked as at a start";

    FolderLock lock;
    EXPECT_EQ(lock.lock(Folder(bytesOf(second).toStdString())), FolderLock::Result::Elsewhere)
        << "the window holds the new folder";
    EXPECT_EQ(lock.lock(folder()), FolderLock::Result::Locked) << "and let go of the old one";
    EXPECT_EQ(everyFile(), firstFiles);
    EXPECT_EQ(EnterpriseList().recent().front().folder, bytesOf(second));
}

// The open enterprise's folder removed under the window: another one is still opened. Windows
// lets no folder go while the window holds its lock file open.
#ifndef _WIN32
TEST_F(EnterpriseTest, SwitchesAwayFromAFolderThatWasRemoved)
{
    const fs::path second = pathOf(other.path());
    storeEnterprise(second, "ООО Второе");
    EnterpriseList().remember({bytesOf(second), QStringLiteral("ООО Второе")});
    form();
    fs::remove_all(fs::current_path());
    click("bEnterprise");
    chooseInDialog(0, "bOpenEnterprise");
    EXPECT_EQ(form().windowTitle(), titleFor("ООО Второе", second));
    EXPECT_EQ(value("eKratk"), "ООО Второе");
}
#endif

// Choosing the enterprise open in the window, by another name of its folder, leaves it open.
TEST_F(EnterpriseTest, ChoosingTheOpenEnterpriseAgainIsNoError)
{
    const fs::path here = fs::current_path();
#ifdef _WIN32
    // Windows takes a path in any case for the same folder.
    const fs::path link = pathOf(shown(here).toUpper());
#else
    const fs::path link = pathOf(other.path()) / "link";
    fs::create_directory_symlink(here, link);
#endif
    EnterpriseList().remember({bytesOf(link), QString()});
    form();
    click("bEnterprise");
    chooseInDialog(0, "bOpenEnterprise");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form().windowTitle(), titleFor(nameOf(here), here));
    FolderLock lock;
    EXPECT_EQ(lock.lock(folder()), FolderLock::Result::Elsewhere) << "the window holds it still";
}

TEST_F(EnterpriseTest, AFolderOpenInAnotherWindowIsNotSwitchedTo)
{
    const fs::path first = fs::current_path();
    const fs::path second = pathOf(other.path());
    EnterpriseList().remember({bytesOf(second), QString()});
    FolderLock elsewhere;
    ASSERT_EQ(elsewhere.lock(Folder(bytesOf(second).toStdString())), FolderLock::Result::Locked);
    form();
    click("bEnterprise");
    chooseInDialog(0, "bOpenEnterprise");
    EXPECT_EQ(takeMessages().size(), 1);
    EXPECT_EQ(fs::current_path(), first);
    EXPECT_EQ(form().windowTitle(), titleFor(nameOf(first), first));
}

TEST_F(EnterpriseTest, TheChooserListsOpensAndCreatesEnterprises)
{
    const fs::path gone = pathOf(other.path()) / "gone";
    const fs::path kept = pathOf(other.path()) / "kept";
    fs::create_directory(kept);
    EnterpriseList list;
    list.remember({bytesOf(kept), QStringLiteral("ООО Старое")});
    list.remember({bytesOf(gone), QString()});
    EnterpriseChooser chooser(nullptr, bytesOf(pathOf(other.path())));
    auto* rows = chooser.findChild<QListWidget*>("enterpriseList");
    ASSERT_EQ(rows->count(), 2);
    EXPECT_EQ(rows->item(0)->text(), QStringLiteral("gone — %1 (папки нет)").arg(shown(gone)));
    EXPECT_EQ(rows->item(1)->text(), QStringLiteral("ООО Старое — %1").arg(shown(kept)));
    {
        writeBytes((kept / "~tarven-draft-tsPer").string(), "tarven-draft 2\nnew\n\n\n");
        EnterpriseChooser withDraft(nullptr, bytesOf(pathOf(other.path())));
        EXPECT_EQ(withDraft.findChild<QListWidget*>("enterpriseList")->item(1)->text(),
                  QStringLiteral("ООО Старое — %1 (есть несохранённый ввод)").arg(shown(kept)))
            << "an enterprise whose start would offer a draft";
        fs::remove(kept / "~tarven-draft-tsPer");
    }

    rows->setCurrentRow(0);
    chooser.findChild<QPushButton*>("bOpenEnterprise")->click();
    EXPECT_EQ(takeMessages().size(), 1) << "a folder that is gone cannot be opened";
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
    rows->setCurrentRow(1);
    chooser.findChild<QPushButton*>("bOpenEnterprise")->click();
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.chosenFolder(), bytesOf(kept));

    chooser.setFolderAsker([&](QWidget*) { return shown(gone); });
    chooser.findChild<QPushButton*>("bOpenFolder")->click();
    EXPECT_EQ(takeMessages().size(), 1);

    // The name typed once; offered again after a refusal, the user gives up.
    chooser.setNameAsker([](QWidget*, const QString& typed) -> std::optional<QString> {
        return typed.isEmpty() ? std::optional<QString>(QStringLiteral("  ООО Новое "))
                               : std::nullopt;
    });
    chooser.findChild<QPushButton*>("bNewEnterprise")->click();
    const fs::path created = pathOf(other.path()) / u8"ООО Новое";
    EXPECT_TRUE(fs::is_directory(created));
    EXPECT_EQ(chooser.chosenFolder(), bytesOf(created));
    chooser.findChild<QPushButton*>("bNewEnterprise")->click();
    EXPECT_EQ(takeMessages().size(), 1) << "an existing folder is not taken as new";
}

// A new enterprise's folder is made only under a name that stays in the Documents folder and
// that the file system takes; every other name is refused with its reason, and nothing is made.
TEST_F(EnterpriseTest, ANewEnterpriseNameIsRefusedWithItsReason)
{
    const QString separators = "Внимание!\rВ названии папки не может быть знаков «/» и «\\», и "
                               "оно не может быть «.» или «..».";
    const QString control = "Внимание!\rВ названии папки не может быть управляющих знаков, "
                            "например табуляции или перевода строки.";
    const QString blank = "Внимание!\rВведите название папки нового предприятия.";
    const QString windowsCharacters = "Внимание!\rВ названии папки не может быть знаков «<», "
                                      "«>», «:», «\"», «|», «?» и «*»: такую папку не примут "
                                      "Windows и флешки.";
    const QString leadingDot = "Внимание!\rНазвание папки не может начинаться с точки: такая "
                               "папка скрыта и не видна в окне выбора папки.";
    const QString trailingDot = "Внимание!\rНазвание папки не может оканчиваться точкой: такую "
                                "папку не примет Windows.";
    const auto device = [](const char* name) {
        return QStringLiteral("Внимание!\rНазвание «%1» Windows оставляет за устройствами: такую "
                              "папку создать нельзя. Выберите другое название.")
            .arg(QString::fromUtf8(name));
    };
#ifdef _WIN32
    const QString tooLong = "Внимание!\rНазвание папки слишком длинное: файловая система "
                            "принимает не более 255 знаков, а в нем 256. Сократите название.";
    // Latin letters, which the host of wine can take 255 of in one name, as Windows takes 255
    // of any; the longest folder path it makes passes MAX_PATH.
    const QString longest = QString(255, QLatin1Char('Z'));
    const QString overLong = QString(256, QChar(0x0416));
#else
    const QString tooLong = "Внимание!\rНазвание папки слишком длинное: файловая система "
                            "принимает не более 255 байт (русская буква — два байта), а в нем "
                            "256. Сократите название.";
    const QString longest = QString(127, QChar(0x0416)) + "a";
    const QString overLong = QString(128, QChar(0x0416));
#endif
    const struct {
        QString name;
        QString refusal;
    } cases[] = {
        {".", separators},
        {"..", separators},
        {" .. ", separators},
        {"../ООО", separators},
        {"ООО/Новое", separators},
        {"ООО\\Новое", separators},
        {"ООО\tНовое", control},
        {"ООО\nНовое", control},
        {"ООО\x01", control},
        {"", blank},
        {"   ", blank},
        {overLong, tooLong},
        {"ООО \"Ромашка\": цех *1?", windowsCharacters},
        {"ООО <Ромашка>", windowsCharacters},
        {"Цех|1", windowsCharacters},
        {".Скрытое", leadingDot},
        {"ООО Ромашка.", trailingDot},
        {"con", device("con")},
        {"NUL.txt", device("NUL.txt")},
        {"Com7", device("Com7")},
        {"lpt9.docx", device("lpt9.docx")},
    };
    const fs::path documents = pathOf(other.path());
    for (const auto& c : cases) {
        EnterpriseChooser chooser(nullptr, bytesOf(documents));
        // A refused name is offered again as typed; the user then gives up.
        QStringList offered;
        chooser.setNameAsker([&](QWidget*, const QString& typed) -> std::optional<QString> {
            offered << typed;
            return offered.size() == 1 ? std::optional<QString>(c.name) : std::nullopt;
        });
        chooser.findChild<QPushButton*>("bNewEnterprise")->click();
        EXPECT_EQ(offered, (QStringList{QString(), c.name})) << c.name.toStdString();
        EXPECT_EQ(takeMessages(), QStringList{c.refusal}) << c.name.toStdString();
        EXPECT_NE(chooser.result(), QDialog::Accepted) << c.name.toStdString();
        EXPECT_TRUE(fs::is_empty(documents)) << c.name.toStdString();
    }

    EnterpriseChooser chooser(nullptr, bytesOf(documents));
    chooser.setNameAsker([](QWidget*, const QString&) { return std::nullopt; });
    chooser.findChild<QPushButton*>("bNewEnterprise")->click();
    EXPECT_TRUE(messages.empty()) << "giving up is no mistake";
    chooser.setNameAsker([&](QWidget*, const QString&) { return longest; });
    chooser.findChild<QPushButton*>("bNewEnterprise")->click();
    EXPECT_EQ(takeMessages(), QStringList{});
    EXPECT_EQ(chooser.result(), QDialog::Accepted) << "the longest name is taken";
    EXPECT_TRUE(fs::is_directory(documents / longest.toStdU16String()));
}

#ifndef _WIN32
// A home folder whose name is not UTF-8 is where the new enterprise goes all the same, named
// without a doubled separator.
TEST_F(EnterpriseTest, ANewEnterpriseGoesIntoAHomeNamedInAnyEncoding)
{
    const std::string home = bytesOf(pathOf(other.path())).toStdString() + "/\xcf\xf0\xe8\xec";
    fs::create_directory(home);
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(home + "/")); // as a profile may set it
    qunsetenv("XDG_CONFIG_HOME");
    EnterpriseChooser chooser(nullptr);
    chooser.setNameAsker([](QWidget*, const QString&) { return QStringLiteral("ООО Новое"); });
    chooser.findChild<QPushButton*>("bNewEnterprise")->click();
    qputenv("HOME", savedHome);
    if (!savedConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", savedConfig);
    EXPECT_TRUE(messages.empty());
    const std::string created = home + "/Documents/" + "ООО Новое";
    EXPECT_TRUE(fs::is_directory(created));
    EXPECT_EQ(chooser.chosenFolder().toStdString(), created);
    EXPECT_EQ(std::distance(fs::directory_iterator(pathOf(other.path())), {}), 1)
        << "nothing beside the real home";
    fs::remove_all(home); // a name Qt cannot remove
}
#endif

// The chooser opens the enterprise chosen on Enter, names an enterprise by the short name it
// was last saved under, and marks one that another window holds, which it does not open.
TEST_F(EnterpriseTest, TheChooserOpensOnEnterShowsNewNamesAndMarksBusyFolders)
{
    const fs::path busy = pathOf(other.path()) / "busy";
    fs::create_directory(busy);
    const fs::path here = fs::current_path();
    EnterpriseList().remember({bytesOf(busy), QString()});
    EnterpriseList().remember({bytesOf(here), QString()});
    openPage(kProducerPage);
    click("beditPredpr");
    type("ePoln", "Общество");
    type("eKratk", "ООО Сохраненное");
    type("eINN", "7707083893");
    type("eOKPO", "1");
    type("eOKFS", "1");
    type("eOKATO", "1");
    type("eOKONH", "1");
    type("eOKOPF", "1");
    type("eJur", "а");
    type("ePocht", "б");
    type("ePhone", "1");
    type("eRuk", "в");
    click("bSavePredpr");
    ASSERT_TRUE(messages.empty());

    EnterpriseChooser chooser(nullptr);
    chooser.markOpenElsewhere({bytesOf(busy)});
    chooser.show();
    auto* rows = chooser.findChild<QListWidget*>("enterpriseList");
    ASSERT_EQ(rows->count(), 2);
    EXPECT_EQ(rows->item(0)->text(), QStringLiteral("ООО Сохраненное — %1").arg(shown(here)));
    EXPECT_EQ(rows->item(1)->text(),
              QStringLiteral("busy — %1 (открыто в другом окне)").arg(shown(busy)));

    rows->setCurrentRow(1);
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Return);
    EXPECT_EQ(takeMessages().size(), 1) << "a folder another window holds is not opened";
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
    rows->setCurrentRow(0);
    QTest::keyClick(rows, Qt::Key_Return);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.chosenFolder(), bytesOf(here));
}

TEST_F(EnterpriseTest, OnlyAStartFromTheMenuLooksForTheEnterpriseUsedLast)
{
    const auto parse = [](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "tarven");
        return parseCommandLine(arguments);
    };
    EXPECT_FALSE(parse({}).lastEnterprise) << "from a terminal: the folder it was started in";
    EXPECT_TRUE(parse({"--last"}).lastEnterprise);
    EXPECT_EQ(parse({"--last", "dir"}).directory, "dir");

    EnterpriseList list;
    EXPECT_TRUE(list.lastFolder().isEmpty()) << "the first time, the user is asked";
    const fs::path kept = pathOf(other.path());
    list.remember({bytesOf(kept), QString()});
    EXPECT_EQ(list.lastFolder(), bytesOf(kept));
    list.remember({bytesOf(kept / "gone"), QString()});
    EXPECT_TRUE(list.lastFolder().isEmpty()) << "the last one is gone: the user is asked";
}

// A damaged list that claims a hundred million entries is read no further than the entries
// ever kept, at once, and an entry without a folder is no enterprise.
TEST_F(EnterpriseTest, ADamagedListIsReadOnlyAsFarAsEntriesAreKept)
{
    QSettings store(enterpriseListFile(), QSettings::IniFormat);
    store.setValue(QStringLiteral("enterprises/size"), 100000000);
    store.setValue(QStringLiteral("enterprises/1/folder"), bytesOf(pathOf(other.path())));
    store.sync();
    const std::vector<Enterprise> list = EnterpriseList().recent();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().folder, bytesOf(pathOf(other.path())));
}

namespace {

// Acts on the chooser a menu start shows, once it is shown.
void whenTheChooserShows(std::function<void(EnterpriseChooser&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* chooser = qobject_cast<EnterpriseChooser*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr) << "the chooser is shown";
        act(*chooser);
    });
}

} // namespace

// A list of enterprises that could stall the start or end it (no file, or larger than any the
// program writes), or that is no settings file, is set aside with a message naming it, and the user
// is asked with an empty list; the next start finds no damaged list.
TEST_F(EnterpriseTest, ADamagedListIsSetAsideWithAMessageAndTheUserIsAsked)
{
    const fs::path config = pathOf(qEnvironmentVariable("XDG_CONFIG_HOME")) / "tarven";
    const fs::path list = config / "enterprises.ini";
    const fs::path aside = config / "enterprises.ini.damaged";
    const std::string huge = "[enterprises]\nsize=1\n1\\folder=" + std::string(1 << 20, 'x');
    const std::vector<std::pair<const char*, std::function<void()>>> damages = {
#ifndef _WIN32
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(list.c_str(), 0644), 0); }},
#endif
        {"a folder", [&] { fs::create_directory(list); }},
        {"larger than 1 MB", [&] { writeBytes(list.string(), huge); }},
        {"no settings file", [&] { writeBytes(list.string(), "[enterprises\nsize=1\n"); }},
    };
    fs::create_directories(config);
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        make();
        int listed = -1;
        whenTheChooserShows([&listed](EnterpriseChooser& chooser) {
            listed = chooser.findChild<QListWidget*>("enterpriseList")->count();
            chooser.findChild<QPushButton*>("bCancelChoice")->click();
        });
        EXPECT_EQ(openEnterpriseFromMenu(""), nullptr) << "the user gave up";
        EXPECT_EQ(listed, 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text,
                  QStringLiteral("Внимание!\rСписок предприятий, с которыми вы работали, \"%1\" "
                                 "поврежден. Он отложен под именем \"%2\", и список начат "
                                 "заново: выберите предприятие.")
                      .arg(shown(list), shown(aside)));
        messages.clear();
        EXPECT_FALSE(fs::exists(fs::symlink_status(list)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        EnterpriseList().remember({bytesOf(pathOf(other.path())), QString()});
        EXPECT_EQ(EnterpriseList().lastFolder(), bytesOf(pathOf(other.path())))
            << "a new list is kept";
        fs::remove(list);
    }
    fs::remove_all(aside);
}

#ifndef _WIN32
// A list this user may not read, or whose folder this user may not look into, is said at the
// start from the menu, naming it, and is neither set aside nor written over.
TEST_F(EnterpriseTest, AListThisUserMayNotReadIsSaidAndKept)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    const fs::path home = pathOf(qEnvironmentVariable("XDG_CONFIG_HOME"));
    const fs::path config = home / "tarven";
    const fs::path list = config / "enterprises.ini";
    fs::create_directories(config);
    EnterpriseList().remember({bytesOf(pathOf(other.path())), QString()});
    const std::string kept = fileBytes(list.string());
    fs::permissions(home, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // What a start from the menu of user 4321 says, and whether the list stays unread.
    const auto startAsAnotherUser = [] {
        return runAsUser(4321, [] {
            const std::string said = setAsideDamagedEnterpriseList().toStdString();
            const bool unread = EnterpriseList().recent().empty();
            EnterpriseList().remember({"/elsewhere", QString()});
            return (unread ? "+" : "-") + said;
        });
    };
    const std::string said =
        "+" + QStringLiteral("Внимание!\rСписок предприятий, с которыми вы работали, \"%1\" нельзя "
                             "прочитать: нет доступа к файлу или к его папке. Пока доступ не "
                             "восстановлен, список не читается и не пополняется; папку "
                             "предприятия можно выбрать кнопкой «Открыть папку…».")
                  .arg(shown(list))
                  .toStdString();
    for (const auto& [what, folderMode, listMode] :
         {std::tuple{"the list", 0755, 0}, std::tuple{"its folder", 0700, 0644}}) {
        fs::permissions(config, static_cast<fs::perms>(folderMode));
        fs::permissions(list, static_cast<fs::perms>(listMode));
        EXPECT_EQ(startAsAnotherUser(), said) << what;
        fs::permissions(config, fs::perms::owner_all);
        fs::permissions(list, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(fileBytes(list.string()), kept) << what;
        EXPECT_FALSE(fs::exists(config / "enterprises.ini.damaged")) << what;
    }
    fs::permissions(home, fs::perms::owner_all);
}
#endif

// Started from the menu on a folder it cannot open, the program says so in a window and asks,
// instead of ending with its message where nobody sees it.
TEST_F(EnterpriseTest, AMenuStartOnAFolderItCannotOpenSaysSoAndAsks)
{
    const fs::path missing = pathOf(other.path()) / "gone";
    whenTheChooserShows([this](EnterpriseChooser& chooser) {
        chooser.setFolderAsker([this](QWidget*) { return std::optional(other.path()); });
        chooser.findChild<QPushButton*>("bOpenFolder")->click();
    });
    const std::unique_ptr<WorkFolder> work = openEnterpriseFromMenu(bytesOf(missing).toStdString());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(
        messages[0].text,
        QStringLiteral("Внимание!\rПапка \"%1\" не найдена или недоступна.").arg(shown(missing)));
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->folder().path(), bytesOf(pathOf(other.path())).toStdString());
    EXPECT_EQ(work->locked(), FolderLock::Result::Locked);
}

// The chooser starts on the first enterprise it can open, marks the one open in the window,
// takes an entry out of the list (never its folder) with "Убрать из списка" or Delete, and asks
// before it takes a folder with other things in it but no working file.
TEST_F(EnterpriseTest, TheChooserHelpsToPickTheRightFolder)
{
    const fs::path gone = pathOf(other.path()) / "gone";
    const fs::path here = pathOf(other.path()) / "here";
    const fs::path kept = pathOf(other.path()) / "kept";
    fs::create_directory(here);
    fs::create_directory(kept);
    {
        const EnterpriseChooser empty(nullptr, bytesOf(pathOf(other.path())));
        EXPECT_FALSE(empty.findChild<QPushButton*>("bForgetEnterprise")->isEnabled())
            << "nothing to take out of an empty list";
    }
    EnterpriseList list;
    list.remember({bytesOf(kept), QStringLiteral("ООО Третье")});
    list.remember({bytesOf(here), QStringLiteral("ООО Второе")});
    list.remember({bytesOf(gone), QStringLiteral("ООО Первое")});
    EnterpriseChooser chooser(nullptr, bytesOf(pathOf(other.path())));
    chooser.markOpenHere(bytesOf(here));
    auto* rows = chooser.findChild<QListWidget*>("enterpriseList");
    EXPECT_EQ(rows->currentRow(), 1) << "the first that can be opened";
    EXPECT_EQ(rows->item(1)->text(),
              QStringLiteral("ООО Второе — %1 (открыто в этом окне)").arg(shown(here)));

    // Asked first; "Отмена" keeps the entry.
    auto* forget = chooser.findChild<QPushButton*>("bForgetEnterprise");
    rows->setCurrentRow(0);
    answer = QStringLiteral("Отмена");
    forget->click();
    EXPECT_EQ(questions, QStringList{"Убрать предприятие «ООО Первое» из списка? Его папка и "
                                     "файлы останутся на месте."});
    EXPECT_EQ(rows->count(), 3);
    answer = QStringLiteral("Убрать");
    forget->click();
    rows->setCurrentRow(1);
    QTest::keyClick(rows, Qt::Key_Delete);
    ASSERT_EQ(rows->count(), 1);
    EXPECT_TRUE(rows->item(0)->text().startsWith(QStringLiteral("ООО Второе")));
    ASSERT_EQ(EnterpriseList().recent().size(), 1u);
    EXPECT_EQ(EnterpriseList().recent().front().folder, bytesOf(here));
    EXPECT_TRUE(fs::is_directory(kept)) << "the folder stays";
    // The enterprise open in this window stays in the list.
    rows->setCurrentRow(0);
    forget->click();
    EXPECT_EQ(takeMessages(), QStringList{"Внимание!\rПредприятие, открытое в этом окне, "
                                          "убрать из списка нельзя."});
    EXPECT_EQ(rows->count(), 1);
    EXPECT_TRUE(forget->isEnabled());
    questions.clear();

    writeBytes((kept / "report.docx").string(), "");
    chooser.setFolderAsker([&](QWidget*) { return std::optional(shown(kept)); });
    answer = QStringLiteral("Отмена");
    chooser.findChild<QPushButton*>("bOpenFolder")->click();
    EXPECT_EQ(questions,
              QStringList{QStringLiteral(
                              "Внимание!\rПапка \"%1\" не похожа на папку предприятия: в ней нет "
                              "рабочих файлов программы, но есть другие файлы или папки. Открыть "
                              "её всё равно?")
                              .arg(shown(kept))});
    EXPECT_NE(chooser.result(), QDialog::Accepted);
    answer = QStringLiteral("Открыть");
    chooser.findChild<QPushButton*>("bOpenFolder")->click();
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.chosenFolder(), bytesOf(kept));

    questions.clear();
    EnterpriseChooser again(nullptr, bytesOf(pathOf(other.path())));
    again.setFolderAsker([&](QWidget*) { return std::optional(shown(here)); });
    again.findChild<QPushButton*>("bOpenFolder")->click();
    EXPECT_TRUE(questions.isEmpty()) << "an empty folder is a new enterprise's";
    EXPECT_EQ(again.chosenFolder(), bytesOf(here));
}

// The folder dialog names the kind of each entry in Russian, where it is Qt's own.
TEST_F(EnterpriseTest, TheFolderDialogNamesKindsInRussian)
{
    fs::create_directory(pathOf(other.path()) / u8"Цех");
    const auto dialog = makeFolderDialog(nullptr, other.path());
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex kind = model->index(other.path() + QStringLiteral("/Цех"), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->data(kind).toString() == "Папка"; }, 5000))
        << model->data(kind).toString().toStdString();
}
