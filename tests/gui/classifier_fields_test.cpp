#include "gui/gui_test_base.h"
#include "widgets/field_edit.h"
#include "widgets/mode_combo.h"
#include "widgets/string_grid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const int kOthod = 1;

} // namespace

// A new record is open on the production-waste page.
class ClassifierFieldsTest : public GuiTest {
protected:
    void SetUp() override
    {
        form();
        clickTab(kOthod);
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
    TMainForm& f = form();
    pick("cbform", "Шлам");
    EXPECT_EQ(f.eForm->value(), "Шлам");
    EXPECT_EQ(f.formMode, "0");
    EXPECT_FALSE(f.cbform->isEditable());

    pick("cbform", "другое");
    EXPECT_EQ(f.formMode, "1");
    EXPECT_TRUE(f.cbform->isEditable());
    EXPECT_EQ(f.cbform->currentText(), "");
    EXPECT_EQ(f.eForm->value(), "Шлам") << "the value waits for typing";
    EXPECT_TRUE(f.cbform->hasFocus());

    typeIntoCombo("cbform", "Гр");
    EXPECT_EQ(f.eForm->value(), "Гр");
    EXPECT_EQ(f.formMode, "0");
    EXPECT_EQ(f.cbform->currentIndex(), -1);

    pick("cbform", "другое");
    EXPECT_EQ(f.formMode, "1");
    pick("cbform", "другое");
    EXPECT_EQ(f.formMode, "2");
    EXPECT_EQ(f.eForm->value(), "другое");
    pick("cbform", "другое");
    EXPECT_EQ(f.formMode, "1");
    EXPECT_EQ(f.cbform->currentText(), "");

    pick("cbform", "Пыль");
    EXPECT_EQ(f.formMode, "0");
    EXPECT_FALSE(f.cbform->isEditable());
    EXPECT_EQ(f.eForm->value(), "Пыль");
}

TEST_F(ClassifierFieldsTest, AModeLeftFromAnEarlierRecordCarriesOver)
{
    TMainForm& f = form();
    pick("cbform", "другое");
    ASSERT_EQ(f.formMode, "1");
    click("bDelOthod");
    click("bNewOthod");
    EXPECT_FALSE(f.cbform->isEditable()) << "a new record starts in list style";
    pick("cbform", "другое");
    EXPECT_EQ(f.formMode, "2");
    EXPECT_TRUE(f.cbform->isEditable());
    EXPECT_EQ(f.cbform->currentText(), "другое");
    EXPECT_EQ(f.eForm->value(), "другое");
}

TEST_F(ClassifierFieldsTest, StoresTheHazardClassAsItsIndex)
{
    TMainForm& f = form();
    const QStringList classes = {"Не определен",  "Чрезвычайно опасные",
                                 "Высокоопасные", "Умеренно опасные",
                                 "Малоопасные",   "Практически неопасные"};
    for (int i = 0; i < classes.size(); ++i) {
        pick("cbklass", classes[i]);
        EXPECT_EQ(f.eKlass->value(), QString::number(i));
        EXPECT_EQ(f.klassMode, "0");
    }
    pick("cbagr", "Газообразное");
    EXPECT_EQ(f.eAgr->value(), "Газообразное");
    EXPECT_EQ(f.agrMode, "0");
}

TEST_F(ClassifierFieldsTest, AggregateStateAndClassCannotBeTyped)
{
    writeBytes("tmp2.1", cp1251Lines({"Отход", "", "", "Газ", "Пыль", "П", "", "^ks", "9"}));
    restart();
    clickTab(kOthod);
    click("bEditOthod");
    TMainForm& f = form();
    ASSERT_TRUE(f.cbagr->isEditable());
    typeText(f.cbagr->lineEdit(), "X");
    EXPECT_EQ(f.eAgr->value(), "Газ");
    pick("cbagr", "Твердое");
    EXPECT_EQ(f.eAgr->value(), "Твердое");
    EXPECT_FALSE(f.cbagr->isEditable());
}

TEST_F(ClassifierFieldsTest, AddsAndRemovesHazardProperties)
{
    TMainForm& f = form();
    click("baddsvva");
    EXPECT_EQ(gridRows("sgsvva"), QStringList{""}) << "nothing chosen, nothing added";

    addProperty("Коррозионность");
    EXPECT_EQ(gridRows("sgsvva"), QStringList{"Коррозионность"});
    EXPECT_TRUE(f.bdelsvva->isEnabled());
    EXPECT_EQ(f.cbsvva->currentText(), "");
    EXPECT_EQ(f.cbsvva->currentIndex(), -1);
    addProperty("Коррозионность");
    EXPECT_EQ(gridRows("sgsvva"), (QStringList{"Коррозионность", "Коррозионность"}));
    EXPECT_EQ(f.sgsvva->row(), 1);

    pick("cbsvva", "другое");
    EXPECT_TRUE(f.cbsvva->isEditable());
    typeIntoCombo("cbsvva", " Токсичность ");
    click("baddsvva");
    EXPECT_EQ(gridRows("sgsvva"),
              (QStringList{"Коррозионность", "Коррозионность", " Токсичность "}));
    EXPECT_TRUE(f.cbsvva->isEditable()) << "the box stays editable after a typed property";

    f.sgsvva->setRow(1);
    click("bdelsvva");
    EXPECT_EQ(gridRows("sgsvva"), (QStringList{"Коррозионность", " Токсичность "}));
    EXPECT_EQ(f.sgsvva->row(), 1);
    click("bdelsvva");
    EXPECT_EQ(gridRows("sgsvva"), QStringList{"Коррозионность"});
    EXPECT_EQ(f.sgsvva->row(), 0);
    click("bdelsvva");
    EXPECT_EQ(gridRows("sgsvva"), QStringList{""});
    EXPECT_FALSE(f.bdelsvva->isEnabled());
}

TEST_F(ClassifierFieldsTest, RemovingTheMiddleOfThreeSelectsTheNext)
{
    addProperty("Пожароопасность");
    addProperty("Взрывоопасность");
    addProperty("Коррозионность");
    clickRow("sgsvva", 1);
    click("bdelsvva");
    EXPECT_EQ(gridRows("sgsvva"), (QStringList{"Пожароопасность", "Коррозионность"}));
    EXPECT_EQ(form().sgsvva->row(), 1);
}

TEST_F(ClassifierFieldsTest, RefusesTheMarkerAsAProperty)
{
    pick("cbsvva", "другое");
    typeIntoCombo("cbsvva", "^ks");
    click("baddsvva");
    EXPECT_EQ(takeMessages(), QStringList{"Внимание!\rОпасное свойство \"^ks\" добавить нельзя: "
                                          "этот текст зарезервирован программой."});
    EXPECT_EQ(gridRows("sgsvva"), QStringList{""});
}
