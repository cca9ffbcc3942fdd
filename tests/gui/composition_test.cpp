/*
 * Checks how the components of a production waste record are entered, edited and deleted. A test
 * plants tmp2.1 if it needs stored components, opens the record, works the buttons, and then
 * compares grid rows, enabled states and file bytes. Two levels matter: accepting a component
 * changes only the grid, and the file follows when the whole record is saved. While a component is
 * being entered, the record's own save and delete buttons are locked.
 */
#include "gui/gui_test_base.h"
#include "support/record_bytes.h"
#include "window/widgets/field_edit.h"

#include <QPushButton>
#include <QTest>

namespace {

// components is a flat run of triples: substance, quantity, unit. The other fields are fixed, so
// in a byte comparison with the saved file they must have come through the edit unchanged.
std::string recordWith(std::initializer_list<std::string> components)
{
    return recordFileBytes({.name = "Отход",
                            .code = std::string(9, ' '),
                            .process = "Процесс",
                            .hazardClass = "2",
                            .components = components});
}

} // namespace

class CompositionTest : public GuiTest {
protected:
    // Opens the stored record 1 for editing, or a new record when none is stored.
    void openRecord()
    {
        openPage(kProductionWastePage);
        // The choice rests on whether the file exists, so a test has to write tmp2.1 before it
        // calls openRecord().
        click(fileExists("tmp2.1") ? "bEditOthod" : "bNewOthod");
    }
    // type() without its third argument appends to what the field holds, so this relies on
    // bNewSostav blanking both fields. The unit is not typed; the rows come out with "%".
    void addComponent(const QString& substance, const QString& quantity)
    {
        click("bNewSostav");
        type("eVvo", substance);
        type("eKolvo", quantity);
        click("bAddSostav");
    }
    bool entering()
    {
        // True only when all six conditions hold, so a false result does not say which control
        // changed. Tests that care check single buttons as well.
        return enabled("eVvo") && enabled("bAddSostav") && enabled("bDelSostav") &&
               !enabled("bSaveOthod") && !enabled("bDelOthod") && !enabled("bNewSostav");
    }
};

TEST_F(CompositionTest, TheFirstComponentFillsTheEmptyRow)
{
    openRecord();
    click("bNewSostav");
    EXPECT_TRUE(entering());
    EXPECT_EQ(focused(), find("eVvo"));
    EXPECT_EQ(gridRows("sgSostav").size(), 1);
    type("eVvo", "Древесина");
    type("eKolvo", "100");
    click("bAddSostav");
    EXPECT_EQ(gridRows("sgSostav"), QStringList{"Древесина|100|%"});
    EXPECT_FALSE(entering());
    EXPECT_TRUE(enabled("bEditSostav"));
    EXPECT_TRUE(enabled("bdelsost"));
    EXPECT_TRUE(enabled("bSaveOthod"));
    EXPECT_FALSE(enabled("eVvo"));
    EXPECT_EQ(value("eVvo"), "Древесина");
}

// While a component is entered, Enter adds it and Escape gives it up, and the record stays open;
// Enter in the composition list is the list's.
TEST_F(CompositionTest, EnterAndEscapeActOnTheComponentEntered)
{
    writeBytes("tmp2.1", recordWith({"Вода", "60", "%"}));
    openRecord();
    click("bNewSostav");
    type("eVvo", "Песок");
    type("eKolvo", "40");
    key("eKolvo", Qt::Key_Return);
    EXPECT_EQ(gridRows("sgSostav"), (QStringList{"Вода|60|%", "Песок|40|%"}));
    EXPECT_FALSE(entering());
    EXPECT_TRUE(pageIsHeld());

    click("bNewSostav");
    type("eVvo", "Глина");
    key("eVvo", Qt::Key_Escape);
    EXPECT_EQ(gridRows("sgSostav"), (QStringList{"Вода|60|%", "Песок|40|%"}));
    EXPECT_FALSE(entering());
    EXPECT_TRUE(pageIsHeld());

    find("sgSostav")->setFocus();
    key("sgSostav", Qt::Key_Return);
    EXPECT_TRUE(pageIsHeld()) << "Enter in a list saves nothing";
    EXPECT_TRUE(messages.empty());

    find("eName")->setFocus();
    // With no component being entered, Enter in a field of the record saves the record. The
    // abandoned "Глина" must not reach the file.
    key("eName", Qt::Key_Return);
    EXPECT_FALSE(pageIsHeld());
    EXPECT_EQ(fileBytes("tmp2.1"), recordWith({"Вода", "60", "%", "Песок", "40", "%"}));
}

TEST_F(CompositionTest, CancelTakesTheAppendedRowAway)
{
    writeBytes("tmp2.1", recordWith({"Вода", "60", "%", "Песок", "40", "%"}));
    openRecord();
    clickRow("sgSostav", 1);
    click("bNewSostav");
    EXPECT_EQ(gridRows("sgSostav").size(), 3);
    EXPECT_EQ(gridRow("sgSostav"), 1) << "the selection does not move";
    type("eVvo", "Глина");
    // Whatever its name suggests, this button gives up the entry; the selected component is
    // deleted with bdelsost.
    click("bDelSostav");
    EXPECT_EQ(gridRows("sgSostav"), (QStringList{"Вода|60|%", "Песок|40|%"}));
    EXPECT_EQ(value("eVvo"), "Песок");
    EXPECT_FALSE(entering());
    EXPECT_TRUE(enabled("bEditSostav"));
}

TEST_F(CompositionTest, CancelOnAnEmptyCompositionKeepsThePlaceholder)
{
    openRecord();
    click("bNewSostav");
    click("bDelSostav");
    // Three empty cells joined by "|": an empty composition is shown as one blank row, which can
    // be neither edited nor deleted.
    EXPECT_EQ(gridRows("sgSostav"), QStringList{"||"});
    EXPECT_FALSE(enabled("bEditSostav"));
    EXPECT_FALSE(enabled("bdelsost"));
    EXPECT_TRUE(enabled("bSaveOthod"));
}

TEST_F(CompositionTest, RefusesABlankSubstanceOrQuantity)
{
    openRecord();
    click("bNewSostav");
    click("bAddSostav");
    EXPECT_EQ(takeMessages(), QStringList{"Внимание!\rНезаполнены следующие поля:\r"
                                          "Наименование вещества\rКоличество\r"
                                          "Эти поля обяязательны для заполнения!"});
    type("eVvo", "Вода");
    // Spaces alone count as blank, so the quantity is still reported as missing.
    type("eKolvo", "   ");
    click("bAddSostav");
    EXPECT_EQ(takeMessages(), QStringList{"Внимание!\rНезаполнены следующие поля:\rКоличество\r"
                                          "Эти поля обяязательны для заполнения!"});
    EXPECT_TRUE(entering());
    EXPECT_EQ(focused(), find("eVvo"));
    // The argument true replaces the field's content; without it the three spaces would stay in
    // front. A lone dash is accepted, so a quantity need not be a number.
    type("eKolvo", "-", true);
    click("bAddSostav");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(gridRows("sgSostav"), QStringList{"Вода|-|%"});
}

TEST_F(CompositionTest, EditingChangesOnlyTheSelectedRow)
{
    writeBytes("tmp2.1", recordWith({"Вода", "60", "л", "Песок", "40", "%"}));
    openRecord();
    EXPECT_EQ(gridRows("sgSostav"), (QStringList{"Вода|60|л", "Песок|40|%"}));
    clickRow("sgSostav", 1);
    click("bEditSostav");
    EXPECT_TRUE(entering());
    type("eKolvo", "45", true);
    click("bAddSostav");
    EXPECT_EQ(gridRows("sgSostav"), (QStringList{"Вода|60|л", "Песок|45|%"}))
        << "a loaded unit stays until its row is edited";
    clickRow("sgSostav", 0);
    click("bEditSostav");
    // Accepted without typing anything, yet the unit turns from "л" to "%": accepting an edit sets
    // the unit as well.
    click("bAddSostav");
    EXPECT_EQ(gridRows("sgSostav"), (QStringList{"Вода|60|%", "Песок|45|%"}));

    click("bSaveOthod");
    EXPECT_EQ(fileBytes("tmp2.1"), recordWith({"Вода", "60", "%", "Песок", "45", "%"}));
}

TEST_F(CompositionTest, DeletesTheSelectedComponent)
{
    writeBytes("tmp2.1", recordWith({"A", "1", "%", "B", "2", "%", "C", "3", "%"}));
    openRecord();
    clickRow("sgSostav", 1);
    click("bdelsost");
    EXPECT_EQ(gridRows("sgSostav"), (QStringList{"A|1|%", "C|3|%"}));
    // Row 1 held B. After the deletion C moves up into it, so the selection stays at 1 while the
    // fields change to C.
    EXPECT_EQ(gridRow("sgSostav"), 1);
    EXPECT_EQ(value("eVvo"), "C");
    EXPECT_EQ(value("eKolvo"), "3");
    click("bdelsost");
    click("bdelsost");
    EXPECT_EQ(gridRows("sgSostav"), QStringList{"||"});
    EXPECT_EQ(value("eVvo"), "");
    EXPECT_FALSE(enabled("bEditSostav"));
    EXPECT_FALSE(enabled("bdelsost"));
    click("bSaveOthod");
    // An empty composition is saved as one component of three empty strings, not as no component.
    EXPECT_EQ(fileBytes("tmp2.1"), recordWith({"", "", ""}));
}

TEST_F(CompositionTest, ASecondComponentIsAppendedAndSelected)
{
    openRecord();
    addComponent("Вода", "60");
    addComponent("Песок", "40");
    EXPECT_EQ(gridRows("sgSostav"), (QStringList{"Вода|60|%", "Песок|40|%"}));
    EXPECT_EQ(gridRow("sgSostav"), 1);
    EXPECT_EQ(value("eVvo"), "Песок");
}
