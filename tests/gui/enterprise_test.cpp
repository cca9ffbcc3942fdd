// One folder per enterprise: the title names it, the menu start opens the one used last or
// asks, and the window switches to another as a start there would.
#include "core/workfile/folder_lock.h"
#include "gui/gui_test_base.h"
#include "support/record_bytes.h"
#include "support/worked_example.h"
#include "window/app/command_line.h"
#include "window/app/enterprise_chooser.h"
#include "window/app/enterprises.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <filesystem>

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

    EXPECT_EQ(fs::current_path(), second);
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
    EXPECT_EQ(lock.lock(), FolderLock::Result::Elsewhere) << "the window holds the new folder";
    fs::current_path(first);
    EXPECT_EQ(lock.lock(), FolderLock::Result::Locked) << "and let go of the old one";
    EXPECT_EQ(everyFile(), firstFiles);
    EXPECT_EQ(EnterpriseList().recent().front().folder, bytesOf(second));
    fs::current_path(second); // where the window works, for the end of the test
}

TEST_F(EnterpriseTest, AFolderOpenInAnotherWindowIsNotSwitchedTo)
{
    const fs::path first = fs::current_path();
    const fs::path second = pathOf(other.path());
    EnterpriseList().remember({bytesOf(second), QString()});
    fs::current_path(second);
    FolderLock elsewhere;
    ASSERT_EQ(elsewhere.lock(), FolderLock::Result::Locked);
    fs::current_path(first);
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
    EnterpriseChooser chooser(nullptr, other.path());
    auto* rows = chooser.findChild<QListWidget*>("enterpriseList");
    ASSERT_EQ(rows->count(), 2);
    EXPECT_EQ(rows->item(0)->text(), QStringLiteral("gone — %1 (папки нет)").arg(shown(gone)));
    EXPECT_EQ(rows->item(1)->text(), QStringLiteral("ООО Старое — %1").arg(shown(kept)));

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

    for (const char* refused : {"..", "a/b"}) {
        chooser.setNameAsker([&](QWidget*) { return QString::fromUtf8(refused); });
        chooser.findChild<QPushButton*>("bNewEnterprise")->click();
        EXPECT_EQ(takeMessages().size(), 1) << refused;
    }
    chooser.setNameAsker([](QWidget*) { return QStringLiteral("  ООО Новое "); });
    chooser.findChild<QPushButton*>("bNewEnterprise")->click();
    const fs::path created = pathOf(other.path()) / u8"ООО Новое";
    EXPECT_TRUE(fs::is_directory(created));
    EXPECT_EQ(chooser.chosenFolder(), bytesOf(created));
    chooser.findChild<QPushButton*>("bNewEnterprise")->click();
    EXPECT_EQ(takeMessages().size(), 1) << "an existing folder is not taken as new";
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
