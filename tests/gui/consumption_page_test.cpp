/*
 * Checks the page that keeps the list of consumption wastes in tmp3.1. A test plants the file if
 * it needs one, opens the page, works the buttons, fields and column captions, and compares the
 * grid, the edit fields, the preview and the bytes on disk. Saving and deleting write to disk at
 * once, so the failure tests make a system call fail and check that file and grid still agree.
 * Sorting and filtering change only what the grid shows, and a row number may then differ from the
 * entry's place in the file.
 */
#include "gui/gui_test_base.h"
#include "support/sys_io_fault.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/read_only_memo.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <cerrno>

namespace {

// A flat run of code and name pairs, as they follow each other line by line in the file, with
// codes padded to nine characters. The entries are in order neither by code nor by name, so a
// sorted grid can be told from the file's order. The array behind an initializer_list at namespace
// scope lives as long as the list itself.
const std::initializer_list<std::string> kThreeEntries = {"987654321", "Лампы",     "12345    ",
                                                          "Шины",      "111111111", "Аккумуляторы"};

} // namespace

class ConsumptionPageTest : public GuiTest {
protected:
    // Joins code and name the way gridRows() shows a row. With no entry to show, the code part is
    // nine spaces and not empty.
    QString fields() { return value("eKodPer") + "|" + value("eNamePer"); }
    // "Новый" with a code and a name typed, not yet saved.
    void typeNewEntry()
    {
        click("bNewPer");
        type("eKodPer", "555");
        type("eNamePer", "Новый");
    }
};

TEST_F(ConsumptionPageTest, StartsWithoutAFileAndCreatesItOnTheFirstSave)
{
    openPage(kConsumptionWastePage);
    EXPECT_EQ(gridRows("sgPer"), QStringList{"|"});
    EXPECT_EQ(find<QTableView>("sgPer")->columnWidth(1), 550);
    EXPECT_FALSE(enabled("bEditPer"));
    EXPECT_FALSE(enabled("bDelPer"));
    EXPECT_EQ(memoLines("moutper"), QStringList{"   "});
    EXPECT_EQ(focused(), find("sgPer"));

    click("bNewPer");
    EXPECT_EQ(gridRows("sgPer").size(), 1)
        << "an empty list takes the first entry in its blank row";
    EXPECT_EQ(focused(), find("eKodPer"));
    EXPECT_TRUE(pageIsHeld());
    // Only five digits are typed. The code is padded to nine characters on saving, so file and
    // grid both hold "12345" and four spaces.
    type("eKodPer", "12345");
    type("eNamePer", "Шины автомобильные");
    click("bSavePer");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines({"12345    ", "Шины автомобильные"}));
    EXPECT_EQ(directoryListing(), "tmp3.1");
    EXPECT_EQ(gridRows("sgPer"), QStringList{"12345    |Шины автомобильные"});
    EXPECT_EQ(memoLines("moutper"), QStringList{"12345       Шины автомобильные"});
    EXPECT_FALSE(pageIsHeld());
    EXPECT_TRUE(enabled("bEditPer"));
    EXPECT_TRUE(enabled("bDelPer"));
    EXPECT_FALSE(enabled("eKodPer"));
}

TEST_F(ConsumptionPageTest, LoadsTheStoredListAndShowsTheSelectedRow)
{
    // Seven lines make three pairs and a code without a name, which is loaded as a fourth entry
    // with an empty name.
    writeBytes("tmp3.1", cp1251Lines(kThreeEntries) + cp1251Lines({"12ab567890"}));
    openPage(kConsumptionWastePage);
    EXPECT_EQ(gridRows("sgPer"), (QStringList{"987654321|Лампы", "12345    |Шины",
                                              "111111111|Аккумуляторы", "12ab567890|"}));
    EXPECT_EQ(fields(), "987654321|Лампы");
    EXPECT_TRUE(enabled("bEditPer"));
    clickRow("sgPer", 3);
    // Of "12ab567890" the first nine characters are kept and the letters become spaces: "12", two
    // spaces, "56789". The grid goes on showing the code as stored.
    EXPECT_EQ(fields(), "12  56789|") << "a stored code that does not fit is shown fitted";
    EXPECT_EQ(memoLines("moutper").size(), 4);
}

// The list has its captions, its code column holds a whole code, and a click on a name leaves
// the codes in view instead of scrolling the list sideways.
TEST_F(ConsumptionPageTest, TheListShowsWholeCodesUnderCaptionsWhereverClicked)
{
    writeBytes("tmp3.1", cp1251Lines(kThreeEntries));
    openPage(kConsumptionWastePage);
    auto* list = find<QTableView>("sgPer");
    EXPECT_FALSE(list->horizontalHeader()->isHidden());
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), "Код");
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), "Наименование");
    for (int row = 0; row < 3; ++row) {
        const QModelIndex code = list->model()->index(row, 0);
        EXPECT_LE(list->sizeHintForIndex(code).width(), list->columnWidth(0))
            << code.data().toString().toStdString();
    }
    EXPECT_LE(list->horizontalHeader()->sectionSizeHint(0), list->columnWidth(0));

    const QRect name = list->visualRect(list->model()->index(2, 1));
    // Aims four pixels inside the right edge of the viewport, on the last row's name. If the name
    // column reaches past that edge, a view that brings the whole clicked cell into view would
    // shift sideways.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(list->viewport()->width() - 4, name.center().y()));
    EXPECT_EQ(fields(), "111111111|Аккумуляторы");
    // The view brings a clicked cell into view once no double click can follow.
    QTest::qWait(QApplication::doubleClickInterval() + 300);
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(list->visualRect(list->model()->index(2, 0)).left(), 0);
}

// A click on a caption sorts the list by that column, a second click the other way, a third
// gives back the file's order; the entry chosen in a sorted list is the one acted on, and the
// file never changes by sorting.
TEST_F(ConsumptionPageTest, ACaptionSortsTheListWithoutChangingTheFile)
{
    writeBytes("tmp3.1", cp1251Lines(kThreeEntries));
    openPage(kConsumptionWastePage);
    const std::string before = everyFile();
    QHeaderView* header = find<QTableView>("sgPer")->horizontalHeader();
    // Five pixels into the section keeps the click away from its left edge, where a header can
    // take the mouse for resizing.
    const auto clickCaption = [header](int column) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        QApplication::processEvents();
    };
    const QStringList fileOrder = gridRows("sgPer");
    // Codes compare as text: "111111111" comes before "12345    " because its second character is
    // 1 and not 2, although 12345 is the smaller number.
    const QStringList byCode = {"111111111|Аккумуляторы", "12345    |Шины", "987654321|Лампы"};
    clickCaption(0);
    EXPECT_EQ(gridRows("sgPer"), byCode);
    clickCaption(0);
    EXPECT_EQ(gridRows("sgPer"), (QStringList{byCode[2], byCode[1], byCode[0]}));
    clickCaption(0);
    EXPECT_EQ(gridRows("sgPer"), fileOrder);
    clickCaption(1);
    EXPECT_EQ(gridRows("sgPer"),
              (QStringList{"111111111|Аккумуляторы", "987654321|Лампы", "12345    |Шины"}));
    EXPECT_EQ(everyFile(), before) << "sorting writes nothing";

    // Sorted by name, row 1 is "Лампы", while row 1 in the file's order is "Шины". The deletion
    // has to map the row back to its entry, or the wrong waste would go.
    clickRow("sgPer", 1);
    EXPECT_EQ(fields(), "987654321|Лампы");
    click("bDelPer");
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines({"12345    ", "Шины", "111111111", "Аккумуляторы"}));
    // The grid stays sorted by name after the deletion, while the file keeps its own order.
    EXPECT_EQ(gridRows("sgPer"), (QStringList{"111111111|Аккумуляторы", "12345    |Шины"}));
}

TEST_F(ConsumptionPageTest, NewShowsABlankRowThatCancelTakesAway)
{
    writeBytes("tmp3.1", cp1251Lines(kThreeEntries));
    openPage(kConsumptionWastePage);
    clickRow("sgPer", 1);
    click("bNewPer");
    EXPECT_EQ(gridRows("sgPer").size(), 4);
    EXPECT_EQ(gridRow("sgPer"), 1);
    // The fields are blank although row 1 is still selected: they belong to the new entry, not to
    // the selected row.
    EXPECT_EQ(fields(), "         |");
    EXPECT_FALSE(enabled("bNewPer"));
    EXPECT_FALSE(enabled("bEditPer"));
    EXPECT_EQ(memoLines("moutper").size(), 3) << "the blank row is never previewed";
    type("eNamePer", "Брошено");
    click("bCancelPer");
    EXPECT_EQ(gridRows("sgPer").size(), 3);
    EXPECT_EQ(fields(), "12345    |Шины");
    EXPECT_FALSE(pageIsHeld());

    click("bNewPer");
    // Row 3 is the blank row itself. Cancel removes it while it is selected, so the selection
    // drops to row 2, the last entry left.
    clickRow("sgPer", 3);
    click("bCancelPer");
    EXPECT_EQ(gridRows("sgPer").size(), 3);
    EXPECT_EQ(gridRow("sgPer"), 2);
    EXPECT_EQ(fields(), "111111111|Аккумуляторы");
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines(kThreeEntries));
}

TEST_F(ConsumptionPageTest, RefusesAMissingCodeOrName)
{
    openPage(kConsumptionWastePage);
    click("bNewPer");
    click("bSavePer");
    EXPECT_EQ(takeMessages(), QStringList{"Внимание!\rНе заполнены следующие поля:\rКод отхода\r"
                                          "Наименование отхода\rЭти поля обязательны для "
                                          "заполнения!"});
    type("eNamePer", "Лампы");
    click("bSavePer");
    EXPECT_EQ(takeMessages(), QStringList{"Внимание!\rНе заполнены следующие поля:\rКод отхода\r"
                                          "Эти поля обязательны для заполнения!"});
    EXPECT_FALSE(fileExists("tmp3.1"));
    EXPECT_EQ(focused(), find("eKodPer"));
    EXPECT_TRUE(enabled("bSavePer"));
    EXPECT_TRUE(enabled("bCancelPer"));
    // The entry is still open after the refusals, so the click on another tab must not leave the
    // page.
    clickTab(kAboutPage);
    EXPECT_EQ(currentPage(), kConsumptionWastePage);
}

TEST_F(ConsumptionPageTest, SavingAnEditChangesOnlyTheSelectedRow)
{
    writeBytes("tmp3.1", cp1251Lines(kThreeEntries));
    openPage(kConsumptionWastePage);
    clickRow("sgPer", 1);
    click("bEditPer");
    // The grid is locked during an edit, so the row the save will change cannot be switched. While
    // a new entry is typed the grid stays clickable, as the test of the blank row shows.
    EXPECT_FALSE(enabled("sgPer"));
    EXPECT_TRUE(enabled("bNewPer"));
    EXPECT_TRUE(enabled("bEditPer"));
    EXPECT_FALSE(enabled("bDelPer"));
    type("eNamePer", " новые", false);
    click("bSavePer");
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines({"987654321", "Лампы", "12345    ", "Шины новые",
                                                "111111111", "Аккумуляторы"}));
    EXPECT_EQ(memoLines("moutper")[1], "12345       Шины новые");
}

TEST_F(ConsumptionPageTest, DeletesAtOnceAndRemovesTheFileWithTheLastEntry)
{
    writeBytes("tmp3.1", cp1251Lines(kThreeEntries));
    openPage(kConsumptionWastePage);
    clickRow("sgPer", 2);
    click("bDelPer");
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines({"987654321", "Лампы", "12345    ", "Шины"}));
    EXPECT_EQ(gridRow("sgPer"), 1);
    EXPECT_EQ(fields(), "12345    |Шины");
    clickRow("sgPer", 0);
    click("bDelPer");
    EXPECT_EQ(gridRows("sgPer"), QStringList{"12345    |Шины"});
    // Row 0 now holds the next entry, so the fields have to be filled again even though the row
    // number is the same.
    EXPECT_EQ(fields(), "12345    |Шины");
    click("bDelPer");
    // Deleting the last entry removes tmp3.1 instead of leaving an empty file, which brings the
    // page back to what it shows when started without one.
    EXPECT_FALSE(fileExists("tmp3.1"));
    EXPECT_EQ(gridRows("sgPer"), QStringList{"|"});
    EXPECT_EQ(fields(), "         |");
    EXPECT_FALSE(enabled("bDelPer"));
    EXPECT_FALSE(enabled("bEditPer"));
    EXPECT_EQ(memoLines("moutper"), QStringList{"   "});
    EXPECT_TRUE(messages.empty());
}

TEST_F(ConsumptionPageTest, AFailedWriteKeepsTheOldFile)
{
    writeBytes("tmp3.1", cp1251Lines(kThreeEntries));
    openPage(kConsumptionWastePage);
    typeNewEntry();
    {
        // A failing rename is enough to fail the save, and it must leave the old tmp3.1 whole,
        // with no other file beside it.
        SysIoFault fault(SysIoFault::Call::Rename, EACCES);
        click("bSavePer");
    }
    EXPECT_EQ(takeErrors(), QStringList{"File access denied."});
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines(kThreeEntries));
    EXPECT_EQ(directoryListing(), "tmp3.1");
    // The entry stays open after the error, so what was typed is not lost and can be saved again
    // or cancelled.
    EXPECT_TRUE(pageIsHeld());
    click("bCancelPer");
    EXPECT_EQ(gridRows("sgPer").size(), 3);

    clickRow("sgPer", 0);
    {
        // Deleting one of three entries rewrites the file, so here it is a write that fails, with
        // the message for a full disk.
        SysIoFault fault(SysIoFault::Call::Write, ENOSPC);
        click("bDelPer");
    }
    EXPECT_EQ(takeErrors(), QStringList{"Disk full."});
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines(kThreeEntries));
    EXPECT_EQ(gridRows("sgPer").size(), 3) << "the list keeps the entry the file still holds";
    EXPECT_EQ(fields(), "987654321|Лампы");
}

// A first save that fails leaves nothing behind once the entry is given up: no file, no row,
// nothing in the preview.
TEST_F(ConsumptionPageTest, AFailedFirstSaveThenCancelLeavesNoGhost)
{
    openPage(kConsumptionWastePage);
    typeNewEntry();
    {
        // Fails at the opening of the file, so nothing is created and the listing stays empty both
        // before and after Cancel.
        SysIoFault fault(SysIoFault::Call::Open, EACCES);
        click("bSavePer");
    }
    EXPECT_EQ(takeErrors(), QStringList{"File access denied."});
    EXPECT_EQ(directoryListing(), "");
    EXPECT_TRUE(pageIsHeld());
    click("bCancelPer");
    EXPECT_FALSE(pageIsHeld());
    EXPECT_EQ(gridRows("sgPer"), QStringList{"|"});
    EXPECT_EQ(fields(), QString(9, ' ') + "|");
    EXPECT_EQ(memoLines("moutper"), QStringList{"   "});
    EXPECT_EQ(directoryListing(), "");
}

TEST_F(ConsumptionPageTest, AFileThatCannotBeRemovedKeepsItsEntry)
{
    writeBytes("tmp3.1", cp1251Lines({"987654321", "Лампы"}));
    openPage(kConsumptionWastePage);
    {
        // The only entry is deleted by removing the file, so the failure is placed in unlink and
        // not in a write.
        SysIoFault fault(SysIoFault::Call::Unlink, EACCES);
        click("bDelPer");
    }
    EXPECT_EQ(takeErrors(), QStringList{"File access denied."});
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines({"987654321", "Лампы"}));
    EXPECT_EQ(gridRows("sgPer"), QStringList{"987654321|Лампы"});
    EXPECT_TRUE(enabled("bDelPer"));
}

// "Удалить" takes the entry away at once and leaves a notice whose "Вернуть" writes the list
// back as it was, with the entry at its place and selected.
TEST_F(ConsumptionPageTest, ADeletedEntryCanBeBroughtBack)
{
    writeBytes("tmp3.1", cp1251Lines(kThreeEntries));
    openPage(kConsumptionWastePage);
    clickRow("sgPer", 1);
    click("bDelPer");
    EXPECT_EQ(gridRows("sgPer"), (QStringList{"987654321|Лампы", "111111111|Аккумуляторы"}));
    ASSERT_TRUE(find("pnUndoPer")->isVisible());
    EXPECT_EQ(value("lUndoPer"), "Отход удален.");
    click("bUndoPer");
    EXPECT_FALSE(find("pnUndoPer")->isVisible());
    // The bytes match the original in full: the entry returns to the middle of the list, not to
    // its end, with its padding.
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines(kThreeEntries));
    EXPECT_EQ(gridRows("sgPer"),
              (QStringList{"987654321|Лампы", "12345    |Шины", "111111111|Аккумуляторы"}));
    EXPECT_EQ(fields(), "12345    |Шины");
    EXPECT_EQ(memoLines("moutper").size(), 3);
    EXPECT_FALSE(pageIsHeld());
    EXPECT_TRUE(messages.empty());
}

// The search field narrows the list to the entries whose code or name holds the text, case
// aside; an edit saved from the narrowed list changes the entry shown, and no other.
TEST_F(ConsumptionPageTest, TheFilterFindsEntriesByCodeOrNameAndEditsTheEntryShown)
{
    writeBytes("tmp3.1", cp1251Lines(kThreeEntries));
    openPage(kConsumptionWastePage);
    // The lowercase "а" shows both ways of matching: it stands inside "Лампы", and it meets the
    // capital at the start of "Аккумуляторы". "Шины" has none and drops out.
    const struct {
        const char* typed;
        QStringList rows;
    } cases[] = {
        {"ШИНЫ", {"12345    |Шины"}},
        {"1111", {"111111111|Аккумуляторы"}},
        {"а", {"987654321|Лампы", "111111111|Аккумуляторы"}},
    };
    for (const auto& c : cases) {
        // The argument true replaces the previous search; appended, the second text would be
        // "ШИНЫ1111" and match no entry.
        type("eFindPer", QString::fromUtf8(c.typed), true);
        EXPECT_EQ(gridRows("sgPer"), c.rows) << c.typed;
    }
    // Nothing found: no entry shown, none to edit or delete.
    type("eFindPer", "нет такого", true);
    EXPECT_EQ(fields(), QString(9, ' ') + "|");
    EXPECT_FALSE(enabled("bEditPer"));
    EXPECT_FALSE(enabled("bDelPer"));
    EXPECT_TRUE(enabled("bNewPer"));
    type("eFindPer", "а", true);
    EXPECT_TRUE(enabled("bEditPer"));
    EXPECT_TRUE(enabled("bDelPer"));
    // In the list narrowed by "а", row 1 is the third entry of the file. A save that went by the
    // row number would rename "Шины" instead.
    clickRow("sgPer", 1);
    EXPECT_EQ(fields(), "111111111|Аккумуляторы");
    click("bEditPer");
    // The search is locked during an edit, so the list cannot be narrowed away from the entry
    // being changed.
    EXPECT_FALSE(enabled("eFindPer"));
    type("eNamePer", " свинцовые");
    click("bSavePer");
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines({"987654321", "Лампы", "12345    ", "Шины",
                                                "111111111", "Аккумуляторы свинцовые"}));
    EXPECT_TRUE(messages.empty());
}
