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

// On each page: the record stored, the fields pasted into (an editable box after its item
// "другое" is picked), and the lines the save must write.
TEST_F(SingleLineTest, OnEveryPageInFieldsAndEditableBoxes)
{
    const std::vector<std::string> producer = example::producerLines();
    const std::vector<std::string> waste = example::woodDustLines();
    const std::vector<std::string> consumption = example::consumptionLines();
    std::vector<std::string> producerAfter = producer;
    producerAfter[13] = kOnOneLine;
    std::vector<std::string> wasteAfter = waste;
    wasteAfter[0] = wasteAfter[4] = kOnOneLine;
    wasteAfter.insert(wasteAfter.begin() + 8, kOnOneLine); // the hazard property added
    std::vector<std::string> consumptionAfter = consumption;
    consumptionAfter[1] = kOnOneLine;
    const struct {
        int page;
        const char* file;
        std::vector<std::string> stored;
        const char* edit;
        std::vector<const char*> pasted;
        const char* afterPasting; // a button clicked once the texts are pasted, if any
        const char* save;
        std::vector<std::string> saved;
    } cases[] = {
        {kProducerPage,
         "tmp1.1",
         producer,
         "beditPredpr",
         {"eRuk"},
         nullptr,
         "bSavePredpr",
         producerAfter},
        {kProductionWastePage,
         "tmp2.1",
         waste,
         "bEditOthod",
         {"eName", "cbform", "cbsvva"},
         "baddsvva",
         "bSaveOthod",
         wasteAfter},
        {kConsumptionWastePage,
         "tmp3.1",
         consumption,
         "bEditPer",
         {"eNamePer"},
         nullptr,
         "bSavePer",
         consumptionAfter},
    };
    for (const auto& c : cases) {
        writeBytes(c.file, cp1251Lines(c.stored));
        restart();
        openPage(c.page);
        click(c.edit);
        for (const char* name : c.pasted) {
            if (auto* box = form().findChild<ModeCombo*>(QString::fromLatin1(name))) {
                pick(name, "другое");
                pasteInto(box->lineEdit());
            } else {
                pasteInto(find(name));
            }
        }
        if (c.afterPasting)
            click(c.afterPasting);
        click(c.save);
        EXPECT_TRUE(messages.empty()) << c.file;
        EXPECT_EQ(fileBytes(c.file), cp1251Lines(c.saved)) << c.file;
    }
}
