// Whatever the user pastes stays on one line of its working file: line breaks (CR LF as one)
// and tabs become blanks and other control characters are dropped, on every page with text to
// enter.
#include "gui/gui_test_base.h"
#include "support/worked_example.h"
#include "window/widgets/mode_combo.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

namespace {

const QString kPasted = QStringLiteral("Первая строка\r\nВторая\tстрока\x01\x1b\x7f конец");
const std::string kOnOneLine = "Первая строка Вторая строка конец";

} // namespace

class SingleLineTest : public GuiTest {
protected:
    // Replaces the text of `field` by the clipboard's, with Ctrl+A and Ctrl+V.
    void pasteInto(QWidget* field)
    {
        QApplication::clipboard()->setText(kPasted);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(2, field->height() / 2));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    }
};

TEST_F(SingleLineTest, OnTheProducerPage)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    openPage(kProducerPage);
    click("beditPredpr");
    pasteInto(find("eRuk"));
    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    std::vector<std::string> lines = example::producerLines();
    lines[13] = kOnOneLine;
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(lines));
}

TEST_F(SingleLineTest, OnTheProductionWastePageInAFieldAndAnEditableBox)
{
    writeBytes("tmp2.1", cp1251Lines(example::woodDustLines()));
    openPage(kProductionWastePage);
    click("bEditOthod");
    pasteInto(find("eName"));
    pick("cbform", "другое");
    pasteInto(find<ModeCombo>("cbform")->lineEdit());
    pick("cbsvva", "другое");
    pasteInto(find<ModeCombo>("cbsvva")->lineEdit());
    click("baddsvva");
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    std::vector<std::string> lines = example::woodDustLines();
    lines[0] = lines[4] = kOnOneLine;
    lines.insert(lines.begin() + 8, kOnOneLine);
    EXPECT_EQ(fileBytes("tmp2.1"), cp1251Lines(lines));
}

TEST_F(SingleLineTest, OnTheConsumptionWastePage)
{
    writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
    openPage(kConsumptionWastePage);
    click("bEditPer");
    pasteInto(find("eNamePer"));
    click("bSavePer");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines({"987654321", kOnOneLine}));
}
