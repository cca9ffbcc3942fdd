// The composition of the open production-waste record: components entered, changed and
// removed one at a time in the grid sgSostav.
#include "app/main_form.h"

#include "widgets/field_edit.h"
#include "widgets/message_box.h"
#include "widgets/string_grid.h"
#include "widgets/text_convert.h"
#include "workfile/text.h"

#include <QPushButton>

namespace {

// Any other value of SostavMode is handled as a change to the selected row.
const QString kNew = QStringLiteral("New");

} // namespace

void TMainForm::setComponentEntry(bool entering)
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

void TMainForm::bNewSostavClick()
{
    SostavMode = kNew;
    // A list without components reuses its empty first row; otherwise a row is added at the end.
    // With two components the grid grows to three rows, and saving fills row 2.
    if (firstComponentPresent())
        sgSostav->setRows(sgSostav->rows() + 1);
    eVvo->setValue(QString());
    eKolvo->setValue(QString());
    eVvo->setEnabled(true);
    eKolvo->setEnabled(true);
    setComponentEntry(true);
    eVvo->setFocus();
}

void TMainForm::bEditSostavClick()
{
    SostavMode = QStringLiteral("Edit");
    setComponentEntry(true);
    eVvo->setEnabled(true);
    eKolvo->setEnabled(true);
    eVvo->setFocus();
}

void TMainForm::bAddSostavClick()
{
    const std::string missing = missingValues({{"Наименование вещества", fromQ(eVvo->value())},
                                               {"Количество", fromQ(eKolvo->value())},
                                               {"Единица измерения", fromQ(eUnit->value())}});
    if (!missing.empty()) {
        showMessage(this, QStringLiteral("Внимание!\rНезаполнены следующие поля:\r") +
                              toQ(missing) +
                              QStringLiteral("Эти поля обяязательны для заполнения!"));
        eVvo->setFocus();
        return;
    }
    // Copied before the grid is touched, because sgSostavSelectCell overwrites these same fields.
    const QString texts[] = {eVvo->value(), eKolvo->value(), eUnit->value()};
    int row = sgSostav->row();
    if (SostavMode == kNew)
        row = sgSostav->rows() - 1;
    for (int column = 0; column < 3; ++column)
        sgSostav->setCell(column, row, texts[column]);
    if (SostavMode == kNew) {
        // The stored row becomes the selected one and is shown as any selected row is.
        const bool moves = sgSostav->row() != row;
        sgSostav->setRow(row);
        // The first component goes into row 0, which may be selected already; the handler is then
        // called directly to show it.
        if (!moves)
            sgSostavSelectCell(row);
    }
    for (FieldEdit* field : {eVvo, eKolvo, eUnit})
        field->setEnabled(false);
    // Comes after the selection handler, which turns the edit and delete buttons off while
    // bSaveOthod is disabled. This call turns them on again.
    setComponentEntry(false);
}

void TMainForm::bDelSostavClick()
{
    // The grid keeps the stored texts until a component is saved, so the selected row is the
    // source for undoing what was typed.
    eVvo->setValue(sgSostav->cell(0, sgSostav->row()));
    eKolvo->setValue(sgSostav->cell(1, sgSostav->row()));
    eUnit->setValue(QStringLiteral("%"));
    for (FieldEdit* field : {eVvo, eKolvo, eUnit})
        field->setEnabled(false);
    if (SostavMode == kNew)
        sgSostav->setRows(sgSostav->rows() - 1);
    setComponentEntry(false);
    // setComponentEntry(false) enables both buttons regardless of the list, so they are set again
    // here for a list left without components.
    bEditSostav->setEnabled(firstComponentPresent());
    bdelsost->setEnabled(firstComponentPresent());
}

void TMainForm::bdelsostClick()
{
    sgSostav->removeRowAt(sgSostav->row());
    // Shows the row that is current after the removal, and disables both buttons if no first
    // component remains.
    sgSostavSelectCell(sgSostav->row());
}

void TMainForm::sgSostavSelectCell(int row)
{
    eVvo->setValue(sgSostav->cell(0, row));
    eKolvo->setValue(sgSostav->cell(1, row));
    eUnit->setValue(QStringLiteral("%"));
    // An enabled bSaveOthod stands for a record open for editing with no component entry in
    // progress. Selecting a row while merely viewing a record therefore leaves both buttons
    // disabled.
    const bool editable = firstComponentPresent() && bSaveOthod->isEnabled();
    bEditSostav->setEnabled(editable);
    bdelsost->setEnabled(editable);
}
