// The composition of the open production-waste record: components entered, changed and
// removed one at a time in the grid sgSostav.
#include "production_waste/production_waste_page.h"

#include "production_waste/composition_total.h"
#include "production_waste/waste_checks.h"
#include "widgets/field_edit.h"
#include "widgets/message_box.h"
#include "widgets/string_grid.h"
#include "widgets/text_convert.h"

#include <QLabel>
#include <QPushButton>

// Opens or closes the entry of one component: the buttons that start, edit or remove a component
// get the opposite state of the two that end an entry. The callers enable the fields themselves.
void ProductionWastePage::setComponentEntry(bool entering)
{
    for (QPushButton* b : {bNewSostav, bEditSostav, bdelsost})
        b->setEnabled(!entering);
    bAddSostav->setEnabled(entering);
    bDelSostav->setEnabled(entering);
    bAddSostav->setText(QStringLiteral("Сохранить"));
    bDelSostav->setText(QStringLiteral("Отменить"));
    // A record is never saved or cancelled with a component half entered.
    bSaveOthod->setEnabled(!entering);
    bDelOthod->setEnabled(!entering);
}

void ProductionWastePage::bNewSostavClick()
{
    m_componentMode = EntryMode::New;
    // While firstComponentPresent() is false no row is added, and the entry goes into the
    // placeholder row. With two components stored, rows() becomes 3 and bAddSostavClick fills row
    // 2.
    if (firstComponentPresent())
        sgSostav->setRows(sgSostav->rows() + 1);
    eVvo->setValue(QString());
    eKolvo->setValue(QString());
    eVvo->setEnabled(true);
    eKolvo->setEnabled(true);
    setComponentEntry(true);
    eVvo->setFocus();
}

void ProductionWastePage::bEditSostavClick()
{
    m_componentMode = EntryMode::Edit;
    setComponentEntry(true);
    eVvo->setEnabled(true);
    eKolvo->setEnabled(true);
    eVvo->setFocus();
}

void ProductionWastePage::bAddSostavClick()
{
    const Component component{fromQ(eVvo->value()), fromQ(eKolvo->value()), fromQ(eUnit->value())};
    const std::string refusal = componentRefusal(component);
    if (!refusal.empty()) {
        showMessage(this, toQ(refusal));
        eVvo->setFocus();
        return;
    }
    const QString texts[] = {eVvo->value(), eKolvo->value(), eUnit->value()};
    // An edited component goes back to the selected row, a new one to the last row, whichever row
    // is selected.
    int row = sgSostav->row();
    if (m_componentMode == EntryMode::New)
        row = sgSostav->rows() - 1;
    for (int column = 0; column < 3; ++column)
        sgSostav->setCell(column, row, texts[column]);
    if (m_componentMode == EntryMode::New) {
        // The stored row becomes the selected one and is shown as any selected row is.
        const bool moves = sgSostav->row() != row;
        sgSostav->setRow(row);
        if (!moves)
            sgSostavSelectCell(row);
    }
    for (FieldEdit* field : {eVvo, eKolvo, eUnit})
        field->setEnabled(false);
    // Must follow the selection above: sgSostavSelectCell runs while bSaveOthod is still disabled
    // and so switches bEditSostav and bdelsost off; this call turns them on again.
    setComponentEntry(false);
}

void ProductionWastePage::bDelSostavClick()
{
    showComponent(sgSostav->row());
    for (FieldEdit* field : {eVvo, eKolvo, eUnit})
        field->setEnabled(false);
    if (m_componentMode == EntryMode::New)
        sgSostav->setRows(sgSostav->rows() - 1);
    setComponentEntry(false);
    // setComponentEntry(false) has just enabled both buttons; a composition without components
    // needs them off.
    bEditSostav->setEnabled(firstComponentPresent());
    bdelsost->setEnabled(firstComponentPresent());
}

void ProductionWastePage::bdelsostClick()
{
    sgSostav->removeRowAt(sgSostav->row());
    // The fields still show the removed component, so the row that is current now is shown in its
    // place.
    sgSostavSelectCell(sgSostav->row());
}

void ProductionWastePage::showComponent(int row)
{
    // The unit field always shows "%", whatever unit the row holds.
    eVvo->setValue(sgSostav->cell(0, row));
    eKolvo->setValue(sgSostav->cell(1, row));
    eUnit->setValue(QStringLiteral("%"));
}

void ProductionWastePage::showCompositionTotal()
{
    const CompositionTotal total = compositionTotal(componentsOnPage());
    lSostavTotal->setText(toQ(compositionTotalText(total)));
    // Starting from the parent's palette clears the red of an earlier total.
    QPalette palette = lSostavTotal->parentWidget()->palette();
    if (total.counted > 0 && total.isOff())
        palette.setColor(QPalette::WindowText, QColor(0xc0, 0x1c, 0x1c));
    lSostavTotal->setPalette(palette);
}

void ProductionWastePage::sgSostavSelectCell(int row)
{
    showComponent(row);
    // An enabled bSaveOthod stands for a record open with no component in entry, so browsing shows
    // components without letting them be changed.
    const bool editable = firstComponentPresent() && bSaveOthod->isEnabled();
    bEditSostav->setEnabled(editable);
    bdelsost->setEnabled(editable);
}
