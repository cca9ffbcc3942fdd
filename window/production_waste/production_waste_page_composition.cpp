// The composition of the open production-waste record: components entered, changed and
// removed one at a time in the component grid.
#include "window/production_waste/production_waste_page.h"

#include "core/production_waste/composition_total.h"
#include "core/production_waste/waste_checks.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/message_box.h"
#include "window/widgets/string_grid.h"
#include "window/widgets/text_convert.h"

#include <QLabel>
#include <QPushButton>

// Gives the buttons either to the component being entered or to the record and the list of
// components. The entry fields are left to the callers, and on leaving an entry the edit and
// delete buttons come on even for an empty list, so a caller that may leave it empty sets them
// afterwards.
void ProductionWastePage::setComponentEntry(bool entering)
{
    for (QPushButton* b : {m_newComponentButton, m_editComponentButton, m_deleteComponentButton})
        b->setEnabled(!entering);
    m_saveComponentButton->setEnabled(entering);
    m_cancelComponentButton->setEnabled(entering);
    m_saveComponentButton->setText(QStringLiteral("Сохранить"));
    m_cancelComponentButton->setText(QStringLiteral("Отменить"));
    // A record is never saved or cancelled with a component half entered.
    m_saveRecordButton->setEnabled(!entering);
    m_cancelRecordButton->setEnabled(!entering);
}

void ProductionWastePage::newComponent()
{
    m_componentMode = EntryMode::New;
    // An empty composition already has a blank row to fill, so a row is added only after a real
    // component. The selection stays where it was until the component is saved.
    if (firstComponentPresent())
        m_componentList->setRows(m_componentList->rows() + 1);
    m_substanceEdit->setValue(QString());
    m_quantityEdit->setValue(QString());
    m_substanceEdit->setEnabled(true);
    m_quantityEdit->setEnabled(true);
    setComponentEntry(true);
    m_substanceEdit->setFocus();
}

// The fields already show the selected row, so they are only opened for typing, not filled.
void ProductionWastePage::editComponent()
{
    m_componentMode = EntryMode::Edit;
    setComponentEntry(true);
    m_substanceEdit->setEnabled(true);
    m_quantityEdit->setEnabled(true);
    m_substanceEdit->setFocus();
}

void ProductionWastePage::saveComponent()
{
    const Component component{fromQ(m_substanceEdit->value()), fromQ(m_quantityEdit->value()),
                              fromQ(m_unitEdit->value())};
    const std::string refusal = componentRefusal(component);
    // A refused component leaves the grid, the mode and the buttons untouched, so the entry stays
    // open and can be saved again.
    if (!refusal.empty()) {
        showMessage(this, toQ(refusal));
        m_substanceEdit->setFocus();
        return;
    }
    const QString texts[] = {m_substanceEdit->value(), m_quantityEdit->value(),
                             m_unitEdit->value()};
    int row = m_componentList->row();
    // A new component goes to the last row: with two stored, the grid has three rows and this
    // gives index 2.
    if (m_componentMode == EntryMode::New)
        row = m_componentList->rows() - 1;
    for (int column = 0; column < 3; ++column)
        m_componentList->setCell(column, row, texts[column]);
    if (m_componentMode == EntryMode::New) {
        // The stored row becomes the selected one and is shown as any selected row is.
        const bool moves = m_componentList->row() != row;
        m_componentList->setRow(row);
        if (!moves)
            showSelectedComponent(row);
    }
    for (FieldEdit* field : {m_substanceEdit, m_quantityEdit, m_unitEdit})
        field->setEnabled(false);
    // This comes after the row is shown: showSelectedComponent() still finds the record's save
    // button disabled and turns the edit and delete buttons off, and this turns them on again.
    setComponentEntry(false);
}

void ProductionWastePage::cancelComponent()
{
    // The selected row is still the one from before a new entry, so its values replace what was
    // typed.
    showComponent(m_componentList->row());
    for (FieldEdit* field : {m_substanceEdit, m_quantityEdit, m_unitEdit})
        field->setEnabled(false);
    if (m_componentMode == EntryMode::New)
        m_componentList->setRows(m_componentList->rows() - 1);
    setComponentEntry(false);
    m_editComponentButton->setEnabled(firstComponentPresent());
    m_deleteComponentButton->setEnabled(firstComponentPresent());
}

void ProductionWastePage::deleteComponent()
{
    m_componentList->removeRowAt(m_componentList->row());
    showSelectedComponent(m_componentList->row());
}

void ProductionWastePage::showComponent(int row)
{
    // The unit field always shows "%", whatever unit the row holds.
    m_substanceEdit->setValue(m_componentList->cell(0, row));
    m_quantityEdit->setValue(m_componentList->cell(1, row));
    m_unitEdit->setValue(QStringLiteral("%"));
}

void ProductionWastePage::showCompositionTotal()
{
    const CompositionTotal total = compositionTotal(componentsOnPage());
    m_compositionTotalLabel->setText(toQ(compositionTotalText(total)));
    // Starting from the parent's palette drops the red left by an earlier total. A composition
    // with nothing counted is not marked.
    QPalette palette = m_compositionTotalLabel->parentWidget()->palette();
    if (total.counted > 0 && total.isOff())
        palette.setColor(QPalette::WindowText, QColor(0xc0, 0x1c, 0x1c));
    m_compositionTotalLabel->setPalette(palette);
}

void ProductionWastePage::showSelectedComponent(int row)
{
    showComponent(row);
    // The record's save button is off while a component is entered, so it tells here whether the
    // list may be changed.
    const bool editable = firstComponentPresent() && m_saveRecordButton->isEnabled();
    m_editComponentButton->setEnabled(editable);
    m_deleteComponentButton->setEnabled(editable);
}
