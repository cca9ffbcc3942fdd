/*
 * Drives the producer page through its widgets and checks the fields, the memo, the message boxes
 * and the exact bytes of "tmp1.1". A typical test stores a record or leaves none, opens the form,
 * which loads it, starts editing, types, then saves or cancels and compares screen and disk. Order
 * matters: a record or read fault that start-up should meet has to be in place before the form
 * opens, while write and open faults are set just before the save. The record is a fixed sequence
 * of fourteen lines, so an index such as 2 for the ИНН means the same line in the file and in the
 * memo.
 */
#include "gui/gui_test_base.h"
#include "support/sys_io_fault.h"
#include "support/worked_example.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/read_only_memo.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cerrno>
#include <filesystem>

class ProducerPageTest : public GuiTest {
protected:
    void startEditing()
    {
        clickTab(kProducerPage);
        click("beditPredpr");
    }
    // Types a complete record; fax and e-mail stay empty.
    void typeCompleteRecord()
    {
        // The outer blanks and the quotes are deliberate: the save has to keep them exactly as
        // typed, without trimming.
        type("ePoln", " Общество \"Пример\" ");
        type("eKratk", "ООО Пример");
        // Four digits in a twelve-character field, so the saved line must gain eight trailing
        // blanks.
        type("eINN", "7701");
        type("eOKPO", "12345");
        type("eOKFS", "16");
        type("eOKATO", "12345678901");
        type("eOKONH", "1");
        type("eOKOPF", "65");
        type("eJur", "г. Тверь");
        type("ePocht", "а/я 5");
        type("ePhone", "123-45-67");
        type("eRuk", "Иванов И. И.");
    }
    // The file that typeCompleteRecord() must produce, so change the two together. Digit fields
    // are padded to their width ("7701" to 12 characters, "1" to 5), text fields are not, and the
    // empty fax and e-mail still take up a line each, at indexes 11 and 12.
    std::string expectedBytes()
    {
        return cp1251Lines({" Общество \"Пример\" ", "ООО Пример", "7701        ", "12345", "16",
                            "12345678901", "1    ", "65", "г. Тверь", "а/я 5", "123-45-67", "", "",
                            "Иванов И. И."});
    }
};

TEST_F(ProducerPageTest, LoadsTheStoredRecordIntoDisabledFields)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    form();
    EXPECT_EQ(value("beditPredpr"), "Редактир.");
    EXPECT_EQ(value("ePoln"), "Общество с ограниченной ответственностью Пример");
    EXPECT_EQ(value("eINN"), "1234567890  ");
    EXPECT_EQ(value("eOKATO"), "12345678901");
    EXPECT_EQ(value("eRuk"), "Генеральный директор");
    EXPECT_FALSE(enabled("ePoln"));
    EXPECT_FALSE(enabled("eINN"));
    EXPECT_EQ(memoLines("mOutPredpr")[0],
              "Полное наименование предприятия:  Общество с ограниченной ответственностью Пример");
    EXPECT_EQ(memoLines("mOutPredpr")[2], "ИНН:  1234567890  ");
    // An empty value still shows its caption and the two blanks after it.
    EXPECT_EQ(memoLines("mOutPredpr")[11], "Факс:  ");
    EXPECT_EQ(memoLines("mOutPredpr")[14], "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ProducerPageTest, AShortOrOddFileLoadsWhatFits)
{
    // CR ends a line and takes a following LF with it, which is why the ОКПО starts at "1" and not
    // at a line feed. The literal is split after \x1A because a hex escape would otherwise swallow
    // the "5" as one more digit.
    writeBytes("tmp1.1", "Full\rShort\n\r1234567890123456\r\n12a4\x1A"
                         "5\r\n");
    form();
    EXPECT_EQ(value("ePoln"), "Full");
    EXPECT_EQ(value("eKratk"), "Short\n") << "a lone LF belongs to the line";
    EXPECT_EQ(value("eINN"), "123456789012") << "too long: cut at the field's width";
    // "12a4" turns into "12 4" and is then padded to the field's five characters.
    EXPECT_EQ(value("eOKPO"), "12 4 ") << "a letter becomes a blank in place";
    EXPECT_EQ(value("eOKFS"), "  ") << "byte 26 ends the file";
    EXPECT_EQ(value("eRuk"), "");
    // A digit field the file never reached holds blanks to its full width, whereas a text field
    // such as "eRuk" is simply empty.
    EXPECT_EQ(memoLines("mOutPredpr")[5], "ОКАТО:  " + QString(11, ' '));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ProducerPageTest, AnUnreadableFileStopsStartUpWithTheErrorBox)
{
    example::store();
    // Must exist before form(), since the record is read during start-up.
    SysIoFault fault(SysIoFault::Call::Read, EACCES, 0, 1);
    form();
    // An ASSERT, because the next lines index messages[0] and would read past the end of an empty
    // list.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Error);
    EXPECT_EQ(messages[0].title, "Тарвен");
    EXPECT_EQ(messages[0].text, "File access denied.");
    EXPECT_EQ(value("beditPredpr"), "Редактир.") << "the steps after the failure are skipped";
    // Not even the captions appear: all fifteen lines stay empty, unlike after a load that finds
    // empty values.
    EXPECT_EQ(memoLines("mOutPredpr"), QStringList(15, QString()));
    EXPECT_EQ(gridRows("sgOthod"), QStringList{""}) << "the records are left unread";
    EXPECT_EQ(gridRows("sgPer"), QStringList{"|"}) << "the consumption list is left unread";
}

TEST_F(ProducerPageTest, EditingEnablesTheFieldsAndFocusesTheFirst)
{
    openPage(kProducerPage);
    EXPECT_EQ(focused(), find("beditPredpr")) << "showing the page focuses the entry button";
    click("beditPredpr");
    EXPECT_TRUE(pageIsHeld());
    EXPECT_TRUE(enabled("ePoln"));
    EXPECT_TRUE(enabled("eRuk"));
    EXPECT_TRUE(enabled("bSavePredpr"));
    EXPECT_FALSE(enabled("beditPredpr"));
    EXPECT_EQ(value("beditPredpr"), "Ввод");
    EXPECT_EQ(focused(), find("ePoln"));
}

TEST_F(ProducerPageTest, RefusesAnIncompleteRecordAndWritesNothing)
{
    form();
    startEditing();
    // Blanks alone count as not filled in, so this field is listed; " К " has a letter and is not.
    // Fax and e-mail are empty as well but optional, so they are missing from the list.
    type("ePoln", "   ");
    type("eKratk", " К ");
    click("bSavePredpr");
    EXPECT_EQ(takeMessages(),
              QStringList{"Не заполнены следующие поля:\rПолное наименование предприятия\rИНН\r"
                          "ОКПО\rОКФС\rОКАТО\rОКОНХ\rОКОПФ\rЮридический адрес\rПочтовый адрес\r"
                          "Телефон\rРуководитель\rЭти поля обязательны для заполнения!\r"
                          "Заполните их и нажмите \"Сохранить\""});
    EXPECT_FALSE(fileExists("tmp1.1"));
    EXPECT_EQ(focused(), find("ePoln"));
    EXPECT_TRUE(pageIsHeld());
    EXPECT_TRUE(enabled("eKratk"));
    EXPECT_EQ(value("eKratk"), " К ");
    // Shows what holding the page means: a click on another tab has no effect until the record is
    // saved or cancelled.
    clickTab(kProductionWastePage);
    EXPECT_EQ(currentPage(), kProducerPage);
}

TEST_F(ProducerPageTest, ListsOnlyWhatIsMissing)
{
    form();
    startEditing();
    typeCompleteRecord();
    // With true the typed text replaces the old contents, but an empty string types nothing, so
    // the Delete key that follows does the clearing.
    type("eINN", "", true);
    key("eINN", Qt::Key_Delete);
    type("ePhone", "", true);
    key("ePhone", Qt::Key_Delete);
    click("bSavePredpr");
    EXPECT_EQ(takeMessages(), QStringList{"Не заполнены следующие поля:\rИНН\rТелефон\r"
                                          "Эти поля обязательны для заполнения!\r"
                                          "Заполните их и нажмите \"Сохранить\""});
    EXPECT_FALSE(fileExists("tmp1.1"));
}

TEST_F(ProducerPageTest, SavesACompleteRecordByteForByte)
{
    form();
    startEditing();
    typeCompleteRecord();
    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileBytes("tmp1.1"), expectedBytes());
    // The record must be the only file left, with no temporary or draft file beside it.
    EXPECT_EQ(directoryListing(), "tmp1.1");

    EXPECT_FALSE(pageIsHeld());
    EXPECT_FALSE(enabled("ePoln"));
    EXPECT_FALSE(enabled("bSavePredpr"));
    EXPECT_TRUE(enabled("beditPredpr"));
    EXPECT_EQ(value("beditPredpr"), "Редактир.");
    EXPECT_EQ(memoLines("mOutPredpr")[2], "ИНН:  7701        ");
    EXPECT_EQ(memoLines("mOutPredpr")[13], "Руководитель предприятия:  Иванов И. И.");
    clickTab(kProductionWastePage);
    EXPECT_EQ(currentPage(), kProductionWastePage);

    // Reads the saved bytes back through the normal start-up path, so padding and outer blanks are
    // checked in both directions.
    restart();
    EXPECT_EQ(value("ePoln"), " Общество \"Пример\" ");
    EXPECT_EQ(value("eOKONH"), "1    ");
}

// A click into the blank part of a digit field and a number pasted with its blanks leave
// every digit entered in the file, and the export is named after the whole ИНН.
TEST_F(ProducerPageTest, DigitsClickedIntoAndPastedAreSavedWhole)
{
    example::store();
    startEditing();
    auto* okato = find<QLineEdit>("eOKATO");
    okato->selectAll();
    QTest::keyClick(okato, Qt::Key_Delete);
    QTest::mouseClick(okato, Qt::LeftButton, {}, okato->rect().center());
    QTest::keyClicks(okato, "45286560000");
    auto* inn = find<QLineEdit>("eINN");
    // Thirteen characters with ten digits among them. If the blanks took up places in the
    // twelve-character field, the final "2" would be lost; they are dropped, and the ten digits
    // are padded to "5012345672  ".
    QApplication::clipboard()->setText("50 12 345 672");
    QTest::mouseClick(inn, Qt::LeftButton, {}, QPoint(2, 10));
    QTest::keyClick(inn, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(inn, Qt::Key_V, Qt::ControlModifier);
    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    std::vector<std::string> lines = example::producerLines();
    lines[2] = "5012345672  ";
    lines[5] = "45286560000";
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(lines));
    // Works only after the save, because the page is held while editing. The export name takes the
    // ИНН without its padding.
    clickTab(kExportPage);
    click("ballsave");
    EXPECT_TRUE(std::filesystem::exists("5012345672.out"));
}

TEST_F(ProducerPageTest, AFailedSaveKeepsTheOldFileAndTheInput)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    form();
    startEditing();
    type("eKratk", "Новое", true);
    {
        // The fault lasts only to the end of this block, so the second save further down meets a
        // working disk.
        SysIoFault fault(SysIoFault::Call::Write, ENOSPC);
        click("bSavePredpr");
    }
    EXPECT_EQ(takeErrors(), QStringList{"Disk full."});
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(example::producerLines()));
    EXPECT_EQ(directoryListing(), "tmp1.1");
    EXPECT_TRUE(pageIsHeld());
    EXPECT_EQ(value("eKratk"), "Новое");
    // The memo follows the stored record, not the input, so it changes only once a save succeeds.
    EXPECT_EQ(memoLines("mOutPredpr")[1], "Краткое наименование предприятия:  ООО Пример");

    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(memoLines("mOutPredpr")[1], "Краткое наименование предприятия:  Новое");
}

TEST_F(ProducerPageTest, CancelIsTheWayOutWhileSavesKeepFailing)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    form();
    EXPECT_FALSE(enabled("bCancelPredpr"));
    startEditing();
    type("eKratk", "Новое", true);
    {
        SysIoFault fault(SysIoFault::Call::Write, ENOSPC);
        click("bSavePredpr");
        EXPECT_EQ(takeErrors(), QStringList{"Disk full."});
        // Still inside the fault's block: cancelling has to work while writes fail.
        click("bCancelPredpr");
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(pageIsHeld());
    EXPECT_EQ(value("eKratk"), "ООО Пример") << "the stored record is shown again";
    EXPECT_FALSE(enabled("eKratk"));
    EXPECT_FALSE(enabled("bCancelPredpr"));
    EXPECT_TRUE(enabled("beditPredpr"));
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(example::producerLines()));

    std::filesystem::remove("tmp1.1"); // with no record stored, cancel empties the fields
    startEditing();
    type("eKratk", "Новое", true);
    // The record loaded at start-up does not return here, so cancel goes by what is on disk now
    // and not by a remembered copy.
    click("bCancelPredpr");
    EXPECT_EQ(value("eKratk"), "");
    EXPECT_EQ(value("eINN"), QString(12, ' '));
}

TEST_F(ProducerPageTest, AFailedFirstSaveLeavesNoFileAndTheCaptionAlone)
{
    form();
    startEditing();
    typeCompleteRecord();
    {
        SysIoFault fault(SysIoFault::Call::Open, EACCES);
        click("bSavePredpr");
    }
    EXPECT_EQ(takeErrors(), QStringList{"File access denied."});
    EXPECT_FALSE(fileExists("tmp1.1"));
    // The caption changes back to "Редактир." only after a successful save or a cancel.
    EXPECT_EQ(value("beditPredpr"), "Ввод");
    EXPECT_TRUE(pageIsHeld());
}

TEST_F(ProducerPageTest, RefusesTextWindows1251CannotHold)
{
    form();
    startEditing();
    typeCompleteRecord();
    // With false the text is added to what the field holds. The refused text stays in place so
    // that the user can correct it.
    type("eJur", " 木", false);
    click("bSavePredpr");
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rПоле \"Юридический адрес\" содержит символы, которые нельзя "
                          "сохранить в кодировке Windows-1251.\rИсправьте поле и нажмите "
                          "\"Сохранить\" ещё раз."});
    EXPECT_FALSE(fileExists("tmp1.1"));
    EXPECT_EQ(value("eJur"), "г. Тверь 木");
    EXPECT_TRUE(pageIsHeld());
}

TEST_F(ProducerPageTest, ThePanelBehindTheButtonsHasAllFourEdges)
{
    clickTab(kProducerPage);
    // Geometry is relative to the parent widget, so looking up panel points in this image relies
    // on "Bevel3" lying directly on "tsPredpr" and on one image pixel per widget unit.
    const QImage page = find("tsPredpr")->grab().toImage();
    const QRect panel = find("Bevel3")->geometry();
    const QPoint middle = panel.center();
    // The middle of each side, against the panel just inside it.
    const struct {
        // QRect::right() and bottom() give the last column and row inside the rectangle, so all
        // four points lie on the panel itself.
        QPoint edge;
        QPoint inward;
    } sides[] = {{{panel.left(), middle.y()}, {4, 0}},
                 {{panel.right(), middle.y()}, {-4, 0}},
                 {{middle.x(), panel.top()}, {0, 4}},
                 {{middle.x(), panel.bottom()}, {0, -4}}};
    // Each edge must be darker than the point four pixels inward by more than 24 grey levels:
    // against 240 inside, 215 passes and 216 fails.
    for (const auto& side : sides)
        EXPECT_LT(qGray(page.pixel(side.edge)) + 24, qGray(page.pixel(side.edge + side.inward)))
            << "no visible edge at " << side.edge.x() << "," << side.edge.y();
}

// A draft made over another version of "tmp1.1" comes back with a word, and its save is
// refused as over any file another program changed; "Отменить" shows the file as it is.
TEST_F(ProducerPageTest, ADraftNeverComesBackOverAFileChangedSinceWithoutAWord)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    openPage(kProducerPage);
    click("beditPredpr");
    type("eKratk", " и К");
    // The draft is written during editing, without a save, so the test waits up to five seconds
    // for it. Closing earlier would leave nothing to restore.
    ASSERT_TRUE(QTest::qWaitFor([] { return fileExists("~tarven-draft-tsPredpr"); }, 5000));
    close(); // as a kill
    std::vector<std::string> theirs = example::producerLines();
    theirs[11] = "123-45-68"; // another program enters the fax
    writeBytes("tmp1.1", cp1251Lines(theirs));

    // Has to be set before form(), which has already brought the draft back by the time it
    // returns.
    answer = QStringLiteral("Восстановить");
    form();
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rФайл \"tmp1.1\" изменен другой программой после того, как "
                          "начался этот ввод. Ввод не будет сохранен поверх этих изменений: "
                          "нажмите \"Отменить\", чтобы увидеть файл таким, каков он сейчас."});
    EXPECT_TRUE(pageIsHeld());
    EXPECT_EQ(value("eKratk"), "ООО Пример и К");
    click("bSavePredpr");
    EXPECT_EQ(takeErrors(),
              QStringList{"Внимание!\rФайл \"tmp1.1\" изменен другой программой после того, "
                          "как эта программа его прочитала. Сведения не сохранены, чтобы не "
                          "потерять эти изменения.\rЗапустите программу заново, чтобы увидеть "
                          "файл таким, каков он сейчас."});
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(theirs));

    // Cancel takes in the other program's version, fax included. The next save is then measured
    // against that version and goes through, changing only the short name.
    click("bCancelPredpr");
    EXPECT_EQ(value("eFax"), "123-45-68");
    click("beditPredpr");
    type("eKratk", " и К");
    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    theirs[1] = "ООО Пример и К";
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(theirs));

    // A draft over the file as it still is comes back without a word, and saves.
    click("beditPredpr");
    type("eKratk", "!");
    ASSERT_TRUE(QTest::qWaitFor([] { return fileExists("~tarven-draft-tsPredpr"); }, 5000));
    close();
    // The answer set earlier still applies, so the draft is restored again and the page is already
    // in editing; the save needs no click on "beditPredpr" first.
    form();
    EXPECT_TRUE(messages.empty());
    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    theirs[1] = "ООО Пример и К!";
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(theirs));
}
