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

QByteArray bytesOf(const fs::path& folder)
{
    return QByteArray::fromStdString(folder.string());
}

QString titleFor(const QString& name, const fs::path& folder)
{
    return QStringLiteral("Тарвен — %1 — %2").arg(name, QString::fromStdString(folder.string()));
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
    EXPECT_EQ(form().windowTitle(),
              titleFor(QString::fromStdString(folder.filename().string()), folder));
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
    const fs::path second = other.path().toStdString();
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
    const fs::path second = other.path().toStdString();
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
    EXPECT_EQ(form().windowTitle(),
              titleFor(QString::fromStdString(first.filename().string()), first));
}

TEST_F(EnterpriseTest, TheChooserListsOpensAndCreatesEnterprises)
{
    const fs::path gone = fs::path(other.path().toStdString()) / "gone";
    const fs::path kept = fs::path(other.path().toStdString()) / "kept";
    fs::create_directory(kept);
    EnterpriseList list;
    list.remember({bytesOf(kept), QStringLiteral("ООО Старое")});
    list.remember({bytesOf(gone), QString()});
    EnterpriseChooser chooser(nullptr, other.path());
    auto* rows = chooser.findChild<QListWidget*>("enterpriseList");
    ASSERT_EQ(rows->count(), 2);
    EXPECT_EQ(rows->item(0)->text(),
              QStringLiteral("gone — %1 (папки нет)").arg(QString::fromStdString(gone.string())));
    EXPECT_EQ(rows->item(1)->text(),
              QStringLiteral("ООО Старое — %1").arg(QString::fromStdString(kept.string())));

    rows->setCurrentRow(0);
    chooser.findChild<QPushButton*>("bOpenEnterprise")->click();
    EXPECT_EQ(takeMessages().size(), 1) << "a folder that is gone cannot be opened";
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
    rows->setCurrentRow(1);
    chooser.findChild<QPushButton*>("bOpenEnterprise")->click();
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.chosenFolder(), bytesOf(kept));

    chooser.setFolderAsker([&](QWidget*) { return QString::fromStdString(gone.string()); });
    chooser.findChild<QPushButton*>("bOpenFolder")->click();
    EXPECT_EQ(takeMessages().size(), 1);

    for (const char* refused : {"..", "a/b"}) {
        chooser.setNameAsker([&](QWidget*) { return QString::fromUtf8(refused); });
        chooser.findChild<QPushButton*>("bNewEnterprise")->click();
        EXPECT_EQ(takeMessages().size(), 1) << refused;
    }
    chooser.setNameAsker([](QWidget*) { return QStringLiteral("  ООО Новое "); });
    chooser.findChild<QPushButton*>("bNewEnterprise")->click();
    const fs::path created = fs::path(other.path().toStdString()) / "ООО Новое";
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
    const fs::path kept = other.path().toStdString();
    list.remember({bytesOf(kept), QString()});
    EXPECT_EQ(list.lastFolder(), bytesOf(kept));
    list.remember({bytesOf(kept / "gone"), QString()});
    EXPECT_TRUE(list.lastFolder().isEmpty()) << "the last one is gone: the user is asked";
}
