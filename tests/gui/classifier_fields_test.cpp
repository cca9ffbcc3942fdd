/*
 * Drives the classifier boxes and the hazard property grid of a production waste as a user would,
 * by picks, clicks and typing. The text a box shows is compared apart from the value stored for
 * the record, because the two can differ: choosing "другое" opens the box for typing and leaves
 * the stored value alone until something is typed. SetUp has already opened a new record when a
 * test begins, so a test that needs a saved one writes the file and restarts the program.
 */
#include "gui/gui_test_base.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/mode_combo.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// A new record is open on the production-waste page.
class ClassifierFieldsTest : public GuiTest {
protected:
    void SetUp() override
    {
        openPage(kProductionWastePage);
        click("bNewOthod");
    }
    void typeIntoCombo(const char* name, const QString& text)
    {
        ModeCombo* combo = find<ModeCombo>(name);
        ASSERT_TRUE(combo->isEditable());
        typeText(combo->lineEdit(), text);
    }
    void addProperty(const QString& item)
    {
        pick("cbsvva", item);
        click("baddsvva");
    }
};

TEST_F(ClassifierFieldsTest, PhysicalFormGoesThroughItsEntryModes)
{
    pick("cbform", "Шлам");
    EXPECT_EQ(classifierValue("cbform"), "Шлам");
    EXPECT_FALSE(find<ModeCombo>("cbform")->isEditable());

    pick("cbform", "другое");
    EXPECT_TRUE(find<ModeCombo>("cbform")->isEditable());
    EXPECT_EQ(value("cbform"), "");
    EXPECT_EQ(classifierValue("cbform"), "Шлам") << "the value waits for typing";
    EXPECT_TRUE(find<ModeCombo>("cbform")->hasFocus());

    typeIntoCombo("cbform", "Гр");
    EXPECT_EQ(classifierValue("cbform"), "Гр");
    EXPECT_EQ(find<ModeCombo>("cbform")->currentIndex(), -1);

    // The typing above starts the cycle anew: the second of these picks in a row stores the word
    // "другое" itself, and a third empties the box for typing once more.
    pick("cbform", "другое");
    pick("cbform", "другое");
    EXPECT_EQ(classifierValue("cbform"), "другое");
    pick("cbform", "другое");
    EXPECT_EQ(value("cbform"), "");

    pick("cbform", "Пыль");
    EXPECT_FALSE(find<ModeCombo>("cbform")->isEditable());
    EXPECT_EQ(classifierValue("cbform"), "Пыль");
}

TEST_F(ClassifierFieldsTest, AModeLeftFromAnEarlierRecordCarriesOver)
{
    pick("cbform", "другое");
    ASSERT_EQ(value("cbform"), "");
    // The pick before the deletion and the one after it count as two in a row, so the second
    // stores the word itself. The new record resets the look of the box but not this state.
    click("bDelOthod");
    click("bNewOthod");
    EXPECT_FALSE(find<ModeCombo>("cbform")->isEditable()) << "a new record starts in list style";
    pick("cbform", "другое");
    EXPECT_TRUE(find<ModeCombo>("cbform")->isEditable());
    EXPECT_EQ(value("cbform"), "другое");
    EXPECT_EQ(classifierValue("cbform"), "другое");
}

TEST_F(ClassifierFieldsTest, StoresTheHazardClassAsItsIndex)
{
    const QStringList classes = {"Не определен",  "Чрезвычайно опасные",
                                 "Высокоопасные", "Умеренно опасные",
                                 "Малоопасные",   "Практически неопасные"};
    // The position in the list is what is stored: "Малоопасные" is kept as "4". Reordering the
    // list would change what a stored number means.
    for (int i = 0; i < classes.size(); ++i) {
        pick("cbklass", classes[i]);
        EXPECT_EQ(classifierValue("cbklass"), QString::number(i));
    }
    pick("cbagr", "Газообразное");
    EXPECT_EQ(classifierValue("cbagr"), "Газообразное");
}

TEST_F(ClassifierFieldsTest, AggregateStateAndClassCannotBeTyped)
{
    // The record holds a state that is not the list's own: "Газ" where the list has
    // "Газообразное". The box is editable for such a value, yet text typed into it is not stored.
    writeBytes("tmp2.1", cp1251Lines({"Отход", "", "", "Газ", "Пыль", "П", "", "^ks", "9"}));
    restart();
    clickTab(kProductionWastePage);
    click("bEditOthod");
    ASSERT_TRUE(find<ModeCombo>("cbagr")->isEditable());
    typeText(find<ModeCombo>("cbagr")->lineEdit(), "X");
    EXPECT_EQ(classifierValue("cbagr"), "Газ");
    pick("cbagr", "Твердое");
    EXPECT_EQ(classifierValue("cbagr"), "Твердое");
    EXPECT_FALSE(find<ModeCombo>("cbagr")->isEditable());
}

TEST_F(ClassifierFieldsTest, AddsAndRemovesHazardProperties)
{
    click("baddsvva");
    // An empty list shows as one blank row, so a single "" means that there are no properties.
    EXPECT_EQ(gridRows("sgsvva"), QStringList{""}) << "nothing chosen, nothing added";

    addProperty("Коррозионность");
    EXPECT_EQ(gridRows("sgsvva"), QStringList{"Коррозионность"});
    EXPECT_TRUE(enabled("bdelsvva"));
    EXPECT_EQ(value("cbsvva"), "");
    EXPECT_EQ(find<ModeCombo>("cbsvva")->currentIndex(), -1);
    addProperty("Коррозионность");
    EXPECT_EQ(gridRows("sgsvva"), (QStringList{"Коррозионность", "Коррозионность"}));
    EXPECT_EQ(gridRow("sgsvva"), 1);

    pick("cbsvva", "другое");
    EXPECT_TRUE(find<ModeCombo>("cbsvva")->isEditable());
    typeIntoCombo("cbsvva", " Токсичность ");
    click("baddsvva");
    EXPECT_EQ(gridRows("sgsvva"),
              (QStringList{"Коррозионность", "Коррозионность", " Токсичность "}));
    EXPECT_TRUE(find<ModeCombo>("cbsvva")->isEditable())
        << "the box stays editable after a typed property";

    // The row after the removed one moves up to index 1 and is selected. When that last row goes
    // too, nothing follows it and the selection steps back to 0.
    clickRow("sgsvva", 1);
    click("bdelsvva");
    EXPECT_EQ(gridRows("sgsvva"), (QStringList{"Коррозионность", " Токсичность "}));
    EXPECT_EQ(gridRow("sgsvva"), 1);
    click("bdelsvva");
    EXPECT_EQ(gridRows("sgsvva"), QStringList{"Коррозионность"});
    EXPECT_EQ(gridRow("sgsvva"), 0);
    click("bdelsvva");
    EXPECT_EQ(gridRows("sgsvva"), QStringList{""});
    EXPECT_FALSE(enabled("bdelsvva"));
}

TEST_F(ClassifierFieldsTest, RemovingTheMiddleOfThreeSelectsTheNext)
{
    addProperty("Пожароопасность");
    addProperty("Взрывоопасность");
    addProperty("Коррозионность");
    clickRow("sgsvva", 1);
    click("bdelsvva");
    EXPECT_EQ(gridRows("sgsvva"), (QStringList{"Пожароопасность", "Коррозионность"}));
    EXPECT_EQ(gridRow("sgsvva"), 1);
}

TEST_F(ClassifierFieldsTest, RefusesTheMarkerAsAProperty)
{
    // In the lines of a record "^ks" stands between the properties and the hazard class, so a
    // property with this text could not be told from the end of the list.
    pick("cbsvva", "другое");
    typeIntoCombo("cbsvva", "^ks");
    click("baddsvva");
    EXPECT_EQ(takeMessages(), QStringList{"Внимание!\rОпасное свойство \"^ks\" добавить нельзя: "
                                          "этот текст зарезервирован программой."});
    EXPECT_EQ(gridRows("sgsvva"), QStringList{""});
}

TEST_F(ClassifierFieldsTest, ABlankRowIsNotHighlighted)
{
    // visualRect() gives viewport coordinates, which is why the viewport is grabbed and not the
    // whole grid; the pixel is then the middle of the first cell.
    const auto rowShade = [this](const char* name) {
        auto* grid = find<QTableView>(name);
        const QImage image = grid->viewport()->grab().toImage();
        return image.pixel(grid->visualRect(grid->model()->index(0, 0)).center());
    };
    const QRgb base = find<QTableView>("sgsvva")->palette().color(QPalette::Base).rgb();
    EXPECT_EQ(rowShade("sgsvva"), base);
    EXPECT_EQ(rowShade("sgSostav"), base);
    EXPECT_EQ(gridRow("sgsvva"), 0) << "the blank row is still the current one";
    addProperty("Пожароопасность");
    EXPECT_NE(rowShade("sgsvva"), base) << "a row with text shows the selection";
}
