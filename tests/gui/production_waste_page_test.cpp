/*
 * Drives the production waste page through its widgets and checks both what it shows and the exact
 * bytes of the record files "tmp2.N" behind it. A test usually writes record files, lets the form
 * start up, then clicks and types by widget name and compares grids, fields, messages and the
 * directory. The list of names is filled when the form starts, so files have to be written before
 * the first form() or openPage(); one written later is not in the list. Row r of the unfiltered
 * list stands for file "tmp2.(r+1)", and choosing a row reads that file. Messages, questions and
 * the answer to give are state shared through the fixture, and taking the messages clears the way
 * for a later check that there are none.
 */
#include "gui/gui_test_base.h"
#include "support/record_bytes.h"
#include "support/sys_io_fault.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/mode_combo.h"
#include "window/widgets/read_only_memo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cerrno>

namespace {

// Joins exactly the lines given and adds no "^ks" marker, so a test can end a record at a place of
// its choosing.
std::string recordLines(const std::string& name, std::initializer_list<std::string> rest = {})
{
    std::string bytes = cp1251Lines({name});
    for (const auto& line : rest)
        bytes += cp1251Lines({line});
    return bytes;
}

// A stored record: name, code, FKKO name, aggregate state, form, process, properties, class,
// components.
std::string storedRecord(const std::string& name, const std::string& aggregateState = "Твердое",
                         const std::string& form = "Пыль",
                         std::initializer_list<std::string> properties = {""},
                         const std::string& hazardClass = "4",
                         std::initializer_list<std::string> components = {"", "", ""})
{
    // The defaults stand for empty lists as the page itself saves them: one blank property line,
    // and one component of three blank lines. The FKKO name is derived from the name, so a test
    // that changes the name through this helper changes both lines.
    return recordFileBytes({.name = name,
                            .code = "123456789",
                            .fkkoName = "ФККО " + name,
                            .aggregateState = aggregateState,
                            .form = form,
                            .process = "Процесс",
                            .properties = properties,
                            .hazardClass = hazardClass,
                            .components = components});
}

// The text is compared whole, with "\r" as its line break. It names "tmp2.2", so it fits only a
// gap right after the first record; a test with another gap has to replace the file name.
const QString kGapQuestion = QStringLiteral(
    "Внимание!\rФайла \"tmp2.2\" нет, хотя есть файлы отходов производства с большими "
    "номерами, поэтому отходы производства загружены не полностью.\rВосстановить нумерацию? "
    "Каждый следующий отход получит номер на единицу меньше; ни один отход не будет потерян.");

} // namespace

// Holds the two set-ups the tests share: the least input that can be saved, and a list whose three
// records differ in kind.
class ProductionWastePageTest : public GuiTest {
protected:
    // Fills just the five fields a save insists on. The code and the FKKO name stay blank, which a
    // saved file shows as nine spaces and an empty line. The class is picked by its name but
    // stored as a digit: "Малоопасные" is saved as "4".
    void fillMandatory(const QString& name)
    {
        type("eName", name);
        pick("cbagr", "Жидкое");
        pick("cbform", "Шлам");
        type("eProc", "Очистка");
        pick("cbklass", "Малоопасные");
    }
    // The three records cover different cases: the first has empty lists, the second has several
    // properties and components, and the third has values that are no items of their combos ("Газ"
    // and "9") and the special "другое". Call it before the form first starts, or the list will
    // not contain them.
    void storeThreeRecords()
    {
        writeBytes("tmp2.1", storedRecord("Первый"));
        writeBytes("tmp2.2", storedRecord("Второй", "Жидкое", "Шлам",
                                          {"Пожароопасность", "Свое", "Коррозионность"}, "3",
                                          {"Вода", "50", "%", "Песок", "-", "кг"}));
        writeBytes("tmp2.3", storedRecord("Третий", "Газ", "другое", {""}, "9"));
    }
};

// An empty list still has one blank row, the same picture as a single record with an empty name.
// What tells them apart is the buttons: here edit and delete stay disabled, even after the blank
// row is clicked.
TEST_F(ProductionWastePageTest, WithoutRecordsTheListIsOneEmptyRow)
{
    openPage(kProductionWastePage);
    EXPECT_EQ(gridRows("sgOthod"), QStringList{""});
    EXPECT_FALSE(enabled("bEditOthod"));
    EXPECT_FALSE(enabled("bDelOth"));
    EXPECT_TRUE(enabled("bNewOthod"));
    EXPECT_EQ(focused(), find("sgOthod"));
    clickRow("sgOthod", 0);
    EXPECT_FALSE(enabled("bEditOthod"));
    EXPECT_EQ(value("eUnit"), "%");
    EXPECT_TRUE(exportPreview("moutothod").isEmpty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ProductionWastePageTest, ShowsTheRecordOfTheSelectedRow)
{
    storeThreeRecords();
    // Starts the form without opening the page, to show that the names are already listed while
    // the fields are still blank.
    form();
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Первый", "Второй", "Третий"}));
    EXPECT_EQ(value("eName"), "") << "no record is shown before the page is";
    openPage(kProductionWastePage);
    EXPECT_EQ(value("eName"), "Первый");
    EXPECT_EQ(find<ModeCombo>("cbagr")->currentIndex(), 0);
    EXPECT_EQ(find<ModeCombo>("cbform")->currentIndex(), 1);
    EXPECT_EQ(value("cbklass"), "Малоопасные");
    EXPECT_TRUE(enabled("bEditOthod"));
    EXPECT_TRUE(enabled("bDelOth"));

    clickRow("sgOthod", 1);
    EXPECT_EQ(value("eName"), "Второй");
    EXPECT_EQ(value("eKodFKKO"), "123456789");
    EXPECT_EQ(find<ModeCombo>("cbagr")->currentIndex(), 1);
    EXPECT_EQ(classifierValue("cbform"), "Шлам");
    EXPECT_EQ(find<ModeCombo>("cbklass")->currentIndex(), 3);
    // The class is held as a digit and shown as a name. Stored "3" selects index 3 and reads back
    // as "3", just as the first record's "4" is shown as "Малоопасные"; "9" in the third record
    // matches no item and gives index -1.
    EXPECT_EQ(classifierValue("cbklass"), "3");
    EXPECT_EQ(gridRows("sgsvva"), (QStringList{"Пожароопасность", "Свое", "Коррозионность"}));
    EXPECT_EQ(gridRow("sgsvva"), 2) << "the last property is current";
    EXPECT_EQ(gridRows("sgSostav"), (QStringList{"Вода|50|%", "Песок|-|кг"}));
    // The component fields show the first component, while the property grid above stands on its
    // last row, so the two lists do not start from the same end.
    EXPECT_EQ(value("eVvo"), "Вода");
    EXPECT_EQ(value("eKolvo"), "50");
    EXPECT_FALSE(enabled("sgSostav"));

    // Moving by keyboard has to load the record just as a click does.
    key("sgOthod", Qt::Key_Down);
    EXPECT_EQ(value("eName"), "Третий");
    EXPECT_TRUE(find<ModeCombo>("cbagr")->isEditable())
        << "a stored text that is no item is shown as typed";
    EXPECT_EQ(find<ModeCombo>("cbagr")->currentIndex(), -1);
    EXPECT_EQ(value("cbagr"), "Газ");
    EXPECT_EQ(value("cbform"), "другое");
    EXPECT_EQ(find<ModeCombo>("cbform")->currentIndex(), -1) << "a stored \"другое\" is free text";
    EXPECT_EQ(value("cbklass"), "9");
    EXPECT_EQ(find<ModeCombo>("cbklass")->currentIndex(), -1);
    // Blank stored lists come back as one empty row each, not as no rows; "||" is a single
    // component row whose three cells are empty.
    EXPECT_EQ(gridRows("sgsvva"), QStringList{""});
    EXPECT_EQ(gridRows("sgSostav"), QStringList{"||"});
    EXPECT_TRUE(messages.empty());
}

// When the offer to close the gap is declined, the list still has a row for each number up to the
// highest, but names are read only as far as the missing file. With files 1 and 3 that gives
// "Первый" and two blank rows, though "tmp2.3" exists.
TEST_F(ProductionWastePageTest, AGapInTheNumberingFailsAtTheMissingFile)
{
    writeBytes("tmp2.1", storedRecord("Первый"));
    writeBytes("tmp2.3", storedRecord("Третий"));
    form();
    EXPECT_EQ(questions, QStringList{kGapQuestion}) << "closing the gap is declined";
    EXPECT_EQ(takeErrors(), QStringList{"File not found."});
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Первый", "", ""}));
    EXPECT_EQ(value("beditPredpr"), "Редактир.") << "start-up stops at the failure";
    openPage(kProductionWastePage);
    clickRow("sgOthod", 1);
    EXPECT_EQ(takeErrors(), QStringList{"File not found."});
    // The third row has no name in the list, yet its file is there, so choosing it reads "tmp2.3"
    // without an error. Only the row of the missing file fails.
    clickRow("sgOthod", 2);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(value("eName"), "Третий");
}

// Closing a gap lowers each later number by one, so files 1, 3, 5 become 1, 2, 4. That leaves a
// gap at 3, which is asked about separately, and agreeing again gives 1, 2, 3.
TEST_F(ProductionWastePageTest, AGapInTheNumberingIsClosedWhenTheUserAgrees)
{
    writeBytes("tmp2.1", storedRecord("Первый"));
    writeBytes("tmp2.3", storedRecord("Третий"));
    writeBytes("tmp2.5", storedRecord("Пятый"));
    // The answer is given as the text of the button to press. It has to be set before the page
    // opens, because the question comes up during start-up.
    answer = QStringLiteral("Восстановить нумерацию");
    openPage(kProductionWastePage);
    EXPECT_EQ(questions,
              (QStringList{kGapQuestion, QString(kGapQuestion).replace("tmp2.2", "tmp2.3")}))
        << "one gap closed, the next one found";
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3");
    // Comparing bytes shows that the records were moved unchanged and kept their order.
    EXPECT_EQ(fileBytes("tmp2.2"), storedRecord("Третий"));
    EXPECT_EQ(fileBytes("tmp2.3"), storedRecord("Пятый"));
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Первый", "Третий", "Пятый"}));
    click("bNewOthod");
    EXPECT_TRUE(messages.empty()) << "the section loaded and is not locked";
    EXPECT_TRUE(pageIsHeld());
}

// A failed renumbering must leave the files as they were. The load then runs into the same missing
// file as when the offer is declined, which is why "Disk full." is followed by "File not found.".
TEST_F(ProductionWastePageTest, AGapThatCannotBeClosedLeavesTheSectionLocked)
{
    writeBytes("tmp2.1", storedRecord("Первый"));
    writeBytes("tmp2.3", storedRecord("Третий"));
    answer = QStringLiteral("Восстановить нумерацию");
    {
        SysIoFault fault(SysIoFault::Call::Write, ENOSPC);
        form();
    }
    EXPECT_EQ(takeErrors(), (QStringList{"Disk full.", "File not found."}));
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.3");
    openPage(kProductionWastePage);
    click("bNewOthod");
    EXPECT_EQ(messages.size(), 1u) << "changes are refused";
    EXPECT_FALSE(pageIsHeld());
}

// The number for a new record comes from the list: three rows make it "tmp2.4". The file may have
// appeared there since the list was loaded, so a save has to check the disk and refuse instead of
// overwriting it.
TEST_F(ProductionWastePageTest, ANewRecordNeverReplacesOneOnDisk)
{
    storeThreeRecords();
    openPage(kProductionWastePage);
    writeBytes("tmp2.4", storedRecord("Чужой")); // put there while the program runs
    click("bNewOthod");
    fillMandatory("Новый");
    click("bSaveOthod");
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rФайл \"tmp2.4\" уже есть, хотя в списке отходов его нет.\r"
                          "Отход не сохранен. Запустите программу заново, чтобы список совпал с "
                          "файлами."});
    EXPECT_EQ(fileBytes("tmp2.4"), storedRecord("Чужой"));
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Первый", "Второй", "Третий"}));
    // The page stays open after the refusal, so what was typed is not lost.
    EXPECT_TRUE(pageIsHeld());
}

// After a failed read the second row is current while the fields still hold the first record. Were
// editing allowed, a save would put the data of "Первый" into "tmp2.2".
TEST_F(ProductionWastePageTest, ARecordThatCouldNotBeReadCannotBeEdited)
{
    storeThreeRecords();
    openPage(kProductionWastePage);
    {
        SysIoFault fault(SysIoFault::Call::Open, EACCES, 0, 1);
        clickRow("sgOthod", 1);
    }
    EXPECT_EQ(takeErrors(), QStringList{"File access denied."});
    EXPECT_EQ(value("eName"), "Первый") << "the fields still show the record before";
    click("bEditOthod");
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rФайл \"tmp2.2\" не удалось прочитать, поэтому этот отход "
                          "нельзя редактировать: сохранение заменило бы его данные.\rВыберите "
                          "отход в списке еще раз."});
    EXPECT_FALSE(pageIsHeld());
    // Going to another row and back chooses the second row anew, so its file is read again, now
    // without the fault, and editing is possible.
    clickRow("sgOthod", 2);
    clickRow("sgOthod", 1);
    click("bEditOthod");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(value("eName"), "Второй");
}

// The part after "tmp2." has to be a number. One file that breaks this stops the load before any
// name is listed, so even the good "tmp2.1" is absent and only the blank row remains.
TEST_F(ProductionWastePageTest, ANameThatIsNoNumberStopsStartUp)
{
    writeBytes("tmp2.1", storedRecord("Первый"));
    writeBytes("tmp2.bak", "");
    form();
    EXPECT_EQ(takeErrors(), QStringList{"'bak' is not a valid integer value."});
    EXPECT_EQ(gridRows("sgOthod"), QStringList{""});
    EXPECT_EQ(value("beditPredpr"), "Редактир.");
}

TEST_F(ProductionWastePageTest, AFileCutShortBeforeItsMarkerLoadsWhatItHas)
{
    // Seven lines: name, code, FKKO name, state, form, process and one property. The file ends
    // where "^ks" should come, so the property is kept, the class and components read as blank,
    // and no error is raised.
    writeBytes("tmp2.1", recordLines("Обрезанный", {"1", "2", "Твердое", "Пыль", "П", "Пожар"}));
    openPage(kProductionWastePage);
    EXPECT_EQ(value("eName"), "Обрезанный");
    EXPECT_EQ(gridRows("sgsvva"), QStringList{"Пожар"});
    EXPECT_EQ(classifierValue("cbklass"), "");
    EXPECT_EQ(gridRows("sgSostav"), QStringList{"||"});
    EXPECT_TRUE(messages.empty());
}

// A record file whose name line is empty is a record like any other: it can be edited and
// deleted, and a new record goes after it.
TEST_F(ProductionWastePageTest, ARecordWithAnEmptyNameIsARecord)
{
    writeBytes("tmp2.1", recordFileBytes({.name = "", .process = "Очистка"}));
    openPage(kProductionWastePage);
    EXPECT_EQ(gridRows("sgOthod"), QStringList{""});
    EXPECT_EQ(value("eProc"), "Очистка");
    // These buttons depend on whether a record exists, not on whether its row has text.
    EXPECT_TRUE(enabled("bEditOthod"));
    EXPECT_TRUE(enabled("bDelOth"));
    EXPECT_TRUE(enabled("bCopyOthod"));

    click("bNewOthod");
    fillMandatory("Шлам");
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2");
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"", "Шлам"}));
    EXPECT_EQ(fileBytes("tmp2.1"), recordFileBytes({.name = "", .process = "Очистка"}));

    clickRow("sgOthod", 0);
    // Deleting closes the numbering behind the record: "tmp2.2" becomes "tmp2.1", so no gap is
    // left to be asked about at the next start.
    click("bDelOth");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(directoryListing(), "tmp2.1");
    EXPECT_EQ(gridRows("sgOthod"), QStringList{"Шлам"});
}

// Follows the page through one whole save: which controls are open during input, the bytes
// written, and the return to viewing.
TEST_F(ProductionWastePageTest, SavesANewRecordIntoAnEmptyList)
{
    openPage(kProductionWastePage);
    click("bNewOthod");
    EXPECT_TRUE(pageIsHeld());
    EXPECT_EQ(focused(), find("eName"));
    EXPECT_FALSE(enabled("sgOthod"));
    EXPECT_FALSE(enabled("bNewOthod"));
    EXPECT_TRUE(enabled("baddsvva"));
    // Nothing has been added yet, so removing a property and editing a component have nothing to
    // act on and stay disabled.
    EXPECT_FALSE(enabled("bdelsvva"));
    EXPECT_TRUE(enabled("bNewSostav"));
    EXPECT_FALSE(enabled("bEditSostav"));

    // The blanks at both ends are there on purpose: they must reach the file, the list and the
    // field untrimmed.
    fillMandatory(" Шлам очистных ");
    type("eKodFKKO", "12345");
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    // The code is padded with spaces to nine characters, so "12345" gets four. With no properties
    // one blank line still stands before "^ks", and the empty component takes three blank lines
    // after the class.
    EXPECT_EQ(fileBytes("tmp2.1"), cp1251Lines({" Шлам очистных ", "12345    ", "", "Жидкое",
                                                "Шлам", "Очистка", "", "^ks", "4", "", "", ""}));
    EXPECT_EQ(directoryListing(), "tmp2.1");
    EXPECT_EQ(gridRows("sgOthod"), QStringList{" Шлам очистных "});
    EXPECT_EQ(gridRow("sgOthod"), 0);
    EXPECT_FALSE(pageIsHeld());
    EXPECT_TRUE(enabled("sgOthod"));
    EXPECT_TRUE(enabled("bEditOthod"));
    EXPECT_FALSE(enabled("eName"));
    EXPECT_FALSE(enabled("sgsvva"));
    EXPECT_EQ(value("eName"), " Шлам очистных ");
    EXPECT_EQ(find<ModeCombo>("cbklass")->currentIndex(), 4);
    // Of the two spaces after the colon, one belongs to the label and the other is the name's own
    // leading blank.
    EXPECT_EQ(exportPreview("moutothod").first(), "Наименование отхода:  Шлам очистных ");
}

TEST_F(ProductionWastePageTest, ANewRecordGoesAfterTheLastAndBecomesCurrent)
{
    storeThreeRecords();
    openPage(kProductionWastePage);
    // A row in the middle is current on purpose: the new record must still go to the end as
    // "tmp2.4", and must not be inserted after "tmp2.2" or replace it.
    clickRow("sgOthod", 1);
    click("bNewOthod");
    fillMandatory("Четвертый");
    // The first property added takes the place of the blank one. The file therefore holds two
    // property lines before "^ks", with no empty line ahead of them.
    pick("cbsvva", "Взрывоопасность");
    click("baddsvva");
    pick("cbsvva", "Пожароопасность");
    click("baddsvva");
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileBytes("tmp2.4"),
              cp1251Lines({"Четвертый", "         ", "", "Жидкое", "Шлам", "Очистка",
                           "Взрывоопасность", "Пожароопасность", "^ks", "4", "", "", ""}));
    EXPECT_EQ(fileBytes("tmp2.2"), storedRecord("Второй", "Жидкое", "Шлам",
                                                {"Пожароопасность", "Свое", "Коррозионность"}, "3",
                                                {"Вода", "50", "%", "Песок", "-", "кг"}));
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Первый", "Второй", "Третий", "Четвертый"}));
    EXPECT_EQ(gridRow("sgOthod"), 3);
    EXPECT_EQ(value("eName"), "Четвертый");
    EXPECT_EQ(gridRows("sgsvva"), (QStringList{"Взрывоопасность", "Пожароопасность"}));
}

TEST_F(ProductionWastePageTest, EditingRewritesOnlyItsOwnFile)
{
    storeThreeRecords();
    openPage(kProductionWastePage);
    clickRow("sgOthod", 1);
    click("bEditOthod");
    EXPECT_TRUE(enabled("bdelsvva"));
    EXPECT_TRUE(enabled("bEditSostav"));
    EXPECT_TRUE(enabled("bdelsost"));
    EXPECT_TRUE(enabled("sgSostav"));
    // With true as the last argument the typed text replaces what the field holds; without it the
    // text is added at the end.
    type("eName", "Второй исправленный", true);
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileBytes("tmp2.2"),
              cp1251Lines({"Второй исправленный", "123456789", "ФККО Второй", "Жидкое", "Шлам",
                           "Процесс", "Пожароопасность", "Свое", "Коррозионность", "^ks", "3",
                           "Вода", "50", "%", "Песок", "-", "кг"}));
    EXPECT_EQ(fileBytes("tmp2.1"), storedRecord("Первый"));
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3");
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Первый", "Второй исправленный", "Третий"}));
    EXPECT_EQ(gridRow("sgOthod"), 1);
}

// The refusal lists the missing fields in a fixed order and puts the focus on the first of them.
// The code and the FKKO name are blank as well but are not listed, since a record may be saved
// without them.
TEST_F(ProductionWastePageTest, RefusesAnIncompleteRecordInItsOrder)
{
    openPage(kProductionWastePage);
    click("bNewOthod");
    // A name of blanks alone counts as not filled in, although blanks around a real name are kept
    // on saving.
    type("eName", "   ");
    pick("cbagr", "Твердое");
    type("eProc", "Процесс");
    click("bSaveOthod");
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rНе заполнены следующие поля:\rНаименование отхода\r"
                          "Физическая форма\rКласс опасности\rЭти поля обязательны для "
                          "заполнения!"});
    EXPECT_EQ(directoryListing(), "");
    EXPECT_EQ(focused(), find("eName"));
    EXPECT_TRUE(pageIsHeld());
    clickTab(kAboutPage);
    EXPECT_EQ(currentPage(), kProductionWastePage)
        << "the page cannot be left while a record is open";
}

// Showing the page is also what loads the current record into the fields. Doing so again during an
// edit would turn "Изменено" back into "Первый".
TEST_F(ProductionWastePageTest, HidingAndShowingTheWindowKeepsTheInput)
{
    storeThreeRecords();
    openPage(kProductionWastePage);
    click("bEditOthod");
    type("eName", "Изменено", true);
    form().hide();
    form().show();
    QApplication::processEvents();
    EXPECT_EQ(value("eName"), "Изменено");
}

TEST_F(ProductionWastePageTest, CancelReturnsToTheStoredState)
{
    storeThreeRecords();
    openPage(kProductionWastePage);
    clickRow("sgOthod", 2);
    click("bNewOthod");
    type("eName", "Брошенный");
    // bDelOthod cancels the open input, while bDelOth deletes the stored record. The names differ
    // only in the final "od", so take care which one a test clicks.
    click("bDelOthod");
    EXPECT_EQ(value("eName"), "Третий");
    EXPECT_FALSE(pageIsHeld());
    EXPECT_TRUE(enabled("bEditOthod"));
    EXPECT_FALSE(enabled("eName"));

    click("bEditOthod");
    type("eName", "Изменено", true);
    // Adds to a list as well as changing a field, because cancelling has to restore both; the
    // third record has no properties, so one blank row must come back.
    pick("cbsvva", "Коррозионность");
    click("baddsvva");
    click("bDelOthod");
    EXPECT_EQ(value("eName"), "Третий");
    EXPECT_EQ(gridRows("sgsvva"), QStringList{""});
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3");
    clickTab(kAboutPage);
    EXPECT_EQ(currentPage(), kAboutPage);
}

// With no record to go back to, cancelling has to clear each control to its starting state,
// including the "%" unit.
TEST_F(ProductionWastePageTest, CancelOnAnEmptyListBlanksThePage)
{
    openPage(kProductionWastePage);
    click("bNewOthod");
    fillMandatory("Брошенный");
    // "другое" stands for free text. After the cancel the combo must be a plain list again, or the
    // next record would start with a field to type in.
    pick("cbform", "другое");
    click("bDelOthod");
    EXPECT_EQ(value("eName"), "");
    EXPECT_EQ(classifierValue("cbagr"), "");
    EXPECT_EQ(value("cbform"), "");
    EXPECT_FALSE(find<ModeCombo>("cbform")->isEditable());
    EXPECT_EQ(value("eUnit"), "%");
    EXPECT_FALSE(enabled("bEditOthod"));
    EXPECT_FALSE(enabled("bDelOth"));
    EXPECT_EQ(directoryListing(), "");
}

// A failed save must leave neither a fourth row nor a partial "tmp2.4", and must keep the input
// open so that it can be repeated.
TEST_F(ProductionWastePageTest, AFailedWriteTakesTheListRowBack)
{
    storeThreeRecords();
    openPage(kProductionWastePage);
    click("bNewOthod");
    fillMandatory("Четвертый");
    {
        SysIoFault fault(SysIoFault::Call::Write, ENOSPC);
        click("bSaveOthod");
    }
    EXPECT_EQ(takeErrors(), QStringList{"Disk full."});
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Первый", "Второй", "Третий"}));
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3");
    EXPECT_TRUE(pageIsHeld());
    // The fault ended with the block above, so the same click now saves the input that was kept,
    // with nothing typed again.
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3 tmp2.4");
    EXPECT_EQ(gridRows("sgOthod"), (QStringList{"Первый", "Второй", "Третий", "Четвертый"}));
}

// Tests both sides of the limit: with 998 records the next one is saved as "tmp2.999", and the one
// after that is refused with no file written and no row added.
TEST_F(ProductionWastePageTest, TheNineHundredNinetyNinthRecordIsTheLast)
{
    for (int n = 1; n <= 998; ++n)
        writeBytes("tmp2." + std::to_string(n), storedRecord("Отход"));
    openPage(kProductionWastePage);
    click("bNewOthod");
    fillMandatory("Последний");
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileBytes("tmp2.999"), cp1251Lines({"Последний", "         ", "", "Жидкое", "Шлам",
                                                  "Очистка", "", "^ks", "4", "", "", ""}));

    click("bNewOthod");
    fillMandatory("Лишний");
    click("bSaveOthod");
    EXPECT_EQ(takeMessages(), QStringList{"Внимание!\rМожно сохранить не более 999 отходов "
                                          "производства.\rОтход не сохранен."});
    EXPECT_FALSE(fileExists("tmp2.1000"));
    EXPECT_EQ(gridRows("sgOthod").size(), 999);
}

// Values too long to lay out in time are shown cut short, cannot be changed, and are saved
// whole with the rest of the record changed.
TEST_F(ProductionWastePageTest, ValuesTooLongToShowAreSavedWhole)
{
    // Both values are past the length the page will show whole. The FKKO name is built from the
    // name, so it is just as long and has to survive the save too.
    const std::string name(400000, 'x');
    const std::string form(60000, 'y');
    writeBytes("tmp2.1", storedRecord(name, "Твердое", form));
    openPage(kProductionWastePage);
    click("bEditOthod");
    EXPECT_TRUE(find<QLineEdit>("eName")->isReadOnly());
    EXPECT_TRUE(find<ModeCombo>("cbform")->lineEdit()->isReadOnly());
    // Changes a short field, so that the save really rewrites the file. Were the long values taken
    // from the shortened text in the widgets, they would be cut off on disk.
    type("eProc", " новый");
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(gridRows("sgOthod"), QStringList{QString(1000, 'x')}) << "the list shows the start";
    // Fields left out here take the defaults of recordFileBytes, which have to agree with what
    // storedRecord wrote: "Твердое", one blank property and class "4".
    EXPECT_EQ(fileBytes("tmp2.1"), recordFileBytes({.name = name,
                                                    .code = "123456789",
                                                    .fkkoName = "ФККО " + name,
                                                    .form = form,
                                                    .process = "Процесс новый",
                                                    .components = {"", "", ""}}));
}

// "Вернуть" after cancelling the edit of a record opens that record again with what was typed,
// the lists of the record included, and a save then writes it under its own number.
TEST_F(ProductionWastePageTest, ACancelledEditComesBackOnItsOwnRecord)
{
    writeBytes("tmp2.1", storedRecord("Первый"));
    writeBytes("tmp2.2", storedRecord("Второй", "Жидкое", "Шлам", {"Коррозионность"}, "3",
                                      {"Вода", "90", "%", "Песок", "10", "%"}));
    openPage(kProductionWastePage);
    clickRow("sgOthod", 1);
    click("bEditOthod");
    type("eName", " новый", false);
    click("bDelOthod");
    EXPECT_EQ(value("eName"), "Второй");
    // Makes another record current before the undo. The save must then follow the record the edit
    // came from, or the text would land in "tmp2.1".
    clickRow("sgOthod", 0);
    EXPECT_TRUE(find("pnUndoOthod")->isVisible()) << "choosing a row is no button of the page";
    click("bUndoOthod");
    EXPECT_EQ(find<QTableView>("sgOthod")->currentIndex().row(), 1);
    EXPECT_TRUE(pageIsHeld());
    EXPECT_EQ(value("eName"), "Второй новый");
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileBytes("tmp2.2"),
              recordFileBytes({.name = "Второй новый",
                               .code = "123456789",
                               .fkkoName = "ФККО Второй",
                               .aggregateState = "Жидкое",
                               .form = "Шлам",
                               .process = "Процесс",
                               .properties = {"Коррозионность"},
                               .hazardClass = "3",
                               .components = {"Вода", "90", "%", "Песок", "10", "%"}}));
    EXPECT_EQ(fileBytes("tmp2.1"), storedRecord("Первый"));
}

namespace {

// A record as the page writes it, so that a save of it unchanged gives the same bytes.
std::string fullRecord(const std::string& name, const std::string& code)
{
    return recordFileBytes({.name = name,
                            .code = code,
                            .fkkoName = "ФККО",
                            .process = "Процесс",
                            .properties = {"Токсичность"},
                            .components = {"Вода", "100", "%"}});
}

} // namespace

// The search field narrows the list to the records whose name or code holds the text, case and
// ё/е aside, each shown with its number and code; editing and deleting act on the record shown,
// and the files keep their numbering.
TEST_F(ProductionWastePageTest, TheFilterFindsRecordsByNameOrCodeAndActsOnTheRecordShown)
{
    writeBytes("tmp2.1", fullRecord("Пыль древесная", "301000001"));
    writeBytes("tmp2.2", fullRecord("Опилки", "305000002"));
    writeBytes("tmp2.3", fullRecord("Ёмкости ПЭТ", "434000003"));
    writeBytes("tmp2.4", fullRecord("Пыль абразивная", "361000004"));
    openPage(kProductionWastePage);
    key("sgOthod", Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(focused(), find("eFindOthod")) << "Ctrl+F";
    const struct {
        const char* typed;
        QStringList rows;
    } cases[] = {
        {"пыль", {"1. 301000001 — Пыль древесная", "4. 361000004 — Пыль абразивная"}},
        {"ПЫЛЬ АБР", {"4. 361000004 — Пыль абразивная"}},
        {"емкости", {"3. 434000003 — Ёмкости ПЭТ"}},
        {"3050", {"2. 305000002 — Опилки"}},
        {"нет такого", {}},
    };
    for (const auto& c : cases) {
        type("eFindOthod", QString::fromUtf8(c.typed), true);
        EXPECT_EQ(gridRows("sgOthod"), c.rows) << c.typed;
    }
    key("eFindOthod", Qt::Key_Escape);
    EXPECT_EQ(gridRows("sgOthod"),
              (QStringList{"Пыль древесная", "Опилки", "Ёмкости ПЭТ", "Пыль абразивная"}))
        << "cleared, the list is as before";

    type("eFindOthod", "пыль", true);
    // The second row shown is the fourth record, so row and file number no longer agree. An edit
    // that went by the row would write "tmp2.2" instead of "tmp2.4".
    clickRow("sgOthod", 1);
    EXPECT_EQ(value("eName"), "Пыль абразивная");
    click("bEditOthod");
    EXPECT_FALSE(enabled("eFindOthod")) << "not while a record is open";
    type("eName", " мелкая");
    click("bSaveOthod");
    EXPECT_EQ(fileBytes("tmp2.4"), fullRecord("Пыль абразивная мелкая", "361000004"));
    EXPECT_EQ(fileBytes("tmp2.1"), fullRecord("Пыль древесная", "301000001"));

    // The filter is still "пыль", so this deletes record 1. The other three move down by one, and
    // the record edited above is now number 3, both in its row and on disk.
    clickRow("sgOthod", 0);
    click("bDelOth");
    EXPECT_TRUE(takeErrors().isEmpty());
    EXPECT_EQ(gridRows("sgOthod"), QStringList{"3. 361000004 — Пыль абразивная мелкая"})
        << "renumbered";
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3");
    EXPECT_EQ(fileBytes("tmp2.1"), fullRecord("Опилки", "305000002"));
    EXPECT_EQ(fileBytes("tmp2.2"), fullRecord("Ёмкости ПЭТ", "434000003"));
    EXPECT_EQ(fileBytes("tmp2.3"), fullRecord("Пыль абразивная мелкая", "361000004"));
}

// Narrowing the list leaves the record shown current while the list still shows it, and moves
// to the first record shown only once it does not.
TEST_F(ProductionWastePageTest, TheFilterKeepsTheRecordShownWhileItIsListed)
{
    writeBytes("tmp2.1", fullRecord("Пыль древесная", "301000001"));
    writeBytes("tmp2.2", fullRecord("Опилки", "305000002"));
    writeBytes("tmp2.3", fullRecord("Ёмкости ПЭТ", "434000003"));
    writeBytes("tmp2.4", fullRecord("Пыль абразивная", "361000004"));
    openPage(kProductionWastePage);
    clickRow("sgOthod", 3);
    const struct {
        const char* typed;
        int row; // the current row among those shown
        const char* shown;
    } cases[] = {
        {"пыль", 1, "Пыль абразивная"},
        {"361", 0, "Пыль абразивная"},
        {"о", 0, "Опилки"},
        {"пыль", 0, "Пыль древесная"},
    };
    for (const auto& c : cases) {
        type("eFindOthod", QString::fromUtf8(c.typed), true);
        EXPECT_EQ(gridRow("sgOthod"), c.row) << c.typed;
        EXPECT_EQ(value("eName"), QString::fromUtf8(c.shown)) << c.typed;
    }
}

// The search keeps the user's place: it says when nothing matches, keeps the current record in
// view, gives it back selected and in view on Escape, and Down and Up move between the field
// and the list.
TEST_F(ProductionWastePageTest, TheSearchKeepsTheUsersPlace)
{
    // The names run from "Отход 1" to "Отход 30" and the codes from 300000001 to 300000030. The
    // last row is the one followed, as it can be scrolled out of view.
    for (int n = 1; n <= 30; ++n)
        writeBytes("tmp2." + std::to_string(n),
                   fullRecord("Отход " + std::to_string(n), std::to_string(300000000 + n)));
    openPage(kProductionWastePage);
    auto* list = find<QTableView>("sgOthod");
    auto* nothing = list->findChild<QLabel*>("lNothingFound");
    // Stops the test here if the label is absent, since the checks below dereference the pointer.
    ASSERT_NE(nothing, nullptr);
    // Pending events are handled first, so that a scroll or layout still due is included. The
    // rectangle is relative to the viewport, so the row counts as in view only when it is there
    // from top to bottom.
    const auto inView = [list] {
        QApplication::processEvents();
        const QRect row = list->visualRect(list->currentIndex());
        return row.top() >= 0 && row.bottom() < list->viewport()->height();
    };
    clickRow("sgOthod", 0);
    list->setCurrentIndex(list->model()->index(29, 0)); // the last record, as Down keys reach it
    ASSERT_EQ(value("eName"), "Отход 30");

    type("eFindOthod", "нет такого", true);
    EXPECT_EQ(gridRows("sgOthod"), QStringList{});
    EXPECT_TRUE(nothing->isVisible());
    EXPECT_EQ(nothing->text(), "Ничего не найдено");
    // No record shown: none to edit, copy or delete.
    EXPECT_EQ(value("eName"), "");
    for (const char* button : {"bEditOthod", "bCopyOthod", "bDelOth"})
        EXPECT_FALSE(enabled(button)) << button;
    EXPECT_TRUE(enabled("bNewOthod"));

    // Each name matches, so row 29 is record 30 again. A search without results blanks the fields
    // but does not forget the record that was current before it.
    type("eFindOthod", "отход", true);
    EXPECT_FALSE(nothing->isVisible());
    EXPECT_EQ(value("eName"), "Отход 30");
    for (const char* button : {"bEditOthod", "bCopyOthod", "bDelOth"})
        EXPECT_TRUE(enabled(button)) << button;
    EXPECT_TRUE(inView()) << "the current record is in view";

    // Scrolls away from the current row, so that Escape itself has to bring it back into view.
    list->scrollToTop();
    key("eFindOthod", Qt::Key_Escape);
    EXPECT_EQ(value("eFindOthod"), "");
    EXPECT_EQ(gridRow("sgOthod"), 29);
    EXPECT_TRUE(list->selectionModel()->isRowSelected(29, {})) << "selected";
    EXPECT_TRUE(inView()) << "back in view";

    // Matches "Отход 1" and "Отход 10" to "Отход 19", eleven rows without record 30.
    type("eFindOthod", "Отход 1", true);
    key("eFindOthod", Qt::Key_Down);
    EXPECT_EQ(focused(), list) << "Down goes into the results";
    // Puts the current row at the top whatever row Down led to, so that Up is tested from the
    // first one.
    list->setCurrentIndex(list->model()->index(0, 0));
    key("sgOthod", Qt::Key_Up);
    EXPECT_EQ(focused(), find("eFindOthod")) << "Up from the first row goes back";
}

// "Копировать" opens a new record holding all of the selected one; saved, it differs from its
// source only in what was changed, and a new record that the filter would hide is shown.
TEST_F(ProductionWastePageTest, ACopyHoldsAllOfItsSourceUntilChanged)
{
    const std::string source =
        recordFileBytes({.name = "Шлам гальванический",
                         .code = "363000001",
                         .fkkoName = "Шлам",
                         .aggregateState = "Жидкое",
                         .form = "Шлам",
                         .process = "Гальваника",
                         .properties = {"Токсичность", "Свое свойство"},
                         .hazardClass = "3",
                         .components = {"Вода", "60", "%", "Никель", "40", "%"}});
    writeBytes("tmp2.1", fullRecord("Опилки", "305000002"));
    writeBytes("tmp2.2", source);
    openPage(kProductionWastePage);
    // The filter leaves only the second record, so the copy must take the record shown and not the
    // first file. The name given to the copy lacks "шлам", as does its code, so the filter would
    // hide it once saved.
    type("eFindOthod", "шлам", true);
    click("bCopyOthod");
    EXPECT_TRUE(pageIsHeld());
    EXPECT_EQ(value("eName"), "Шлам гальванический");
    type("eName", "Осадок никелевый", true);
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    std::string expected = source;
    const std::string newName = cp1251Lines({"Осадок никелевый"});
    // Swaps only the name, up to the first "\r". The new name is cut at its own "\r" as well, so
    // the line end is not doubled, and each byte after it must equal the source.
    expected.replace(0, expected.find('\r'), newName.substr(0, newName.find('\r')));
    EXPECT_EQ(fileBytes("tmp2.3"), expected);
    EXPECT_EQ(fileBytes("tmp2.2"), source);
    EXPECT_EQ(value("eFindOthod"), "") << "the filter gave way to show the copy";
    EXPECT_EQ(gridRows("sgOthod"),
              (QStringList{"Опилки", "Шлам гальванический", "Осадок никелевый"}));
    EXPECT_EQ(gridRow("sgOthod"), 2) << "the copy is selected";
}
