// The classifier combo boxes with their value fields, and the list of hazard properties.
#include "app/main_form.h"

#include "production_waste/record_file.h"
#include "production_waste/waste_checks.h"
#include "widgets/field_edit.h"
#include "widgets/message_box.h"
#include "widgets/mode_combo.h"
#include "widgets/string_grid.h"
#include "widgets/text_convert.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kManualPicked = QStringLiteral("1");

// What a combo box copies into its value field.
enum class Copied { Text, Index };

// The change rule shared by the four boxes. `manualItem` is the index of "другое"; a box
// without one passes the position after its last item, which no pick can reach.
void applyChangeRule(ModeCombo* combo, int manualItem, QString& mode, FieldEdit* value,
                     Copied copied)
{
    const int index = combo->currentIndex();
    const auto copy = [&] {
        if (value)
            value->setText(copied == Copied::Index ? QString::number(index) : combo->currentText());
    };
    if (index == manualItem) {
        if (mode != kManualPicked) {
            // First pick of "другое": an empty box to type into; the value stays as it was.
            mode = kManualPicked;
            combo->setEditableStyle();
            combo->lineEdit()->clear();
            combo->setFocus();
        } else {
            // Picked twice in a row: "другое" itself is the value.
            mode = QStringLiteral("2");
            combo->setEditableStyle();
            copy();
        }
    } else if (index == -1) {
        mode = QStringLiteral("0");
        copy();
    } else {
        mode = QStringLiteral("0");
        combo->setListStyle();
        copy();
    }
}

} // namespace

void TMainForm::cbagrChange()
{
    applyChangeRule(cbagr, cbagr->count(), agrMode, eAgr, Copied::Text);
}

void TMainForm::cbformChange()
{
    applyChangeRule(cbform, 5, formMode, eForm, Copied::Text);
}

void TMainForm::cbsvvaChange()
{
    applyChangeRule(cbsvva, 3, svvaMode, nullptr, Copied::Text);
}

void TMainForm::cbklassChange()
{
    applyChangeRule(cbklass, cbklass->count(), klassMode, eKlass, Copied::Index);
}

void TMainForm::baddsvvaClick()
{
    const QString property = cbsvva->currentText();
    if (property.isEmpty())
        return;
    if (property == QLatin1String(kPropertiesEnd)) {
        // Written to the record file, this text would end the property list early.
        showMessage(this, toQ(markerPropertyRefusal()));
        return;
    }
    if (sgsvva->isEmptyList()) {
        sgsvva->setCell(0, 0, property);
    } else {
        const int last = sgsvva->rows();
        sgsvva->setRows(last + 1);
        sgsvva->setCell(0, last, property);
        sgsvva->setRow(last);
    }
    cbsvva->clearChoice();
    bdelsvva->setEnabled(true);
}

void TMainForm::bdelsvvaClick()
{
    sgsvva->removeRowAt(sgsvva->row());
    if (sgsvva->isEmptyList())
        bdelsvva->setEnabled(false);
}
