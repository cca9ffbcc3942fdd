// The classifier combo boxes with their value fields, and the list of hazard properties.
#include "window/production_waste/production_waste_page.h"

#include "core/production_waste/waste_checks.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/message_box.h"
#include "window/widgets/mode_combo.h"
#include "window/widgets/string_grid.h"
#include "window/widgets/text_convert.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// What a combo box copies into its value field.
enum class Copied { Text, Index };

// The change rule shared by the four boxes. `manualItem` is the index of "другое"; a box
// without one passes the position after its last item, which no pick can reach. `manual`
// says whether "другое" was the box's last pick without typing since.
void applyChangeRule(ModeCombo* combo, int manualItem, bool& manual, FieldEdit* value,
                     Copied copied)
{
    const int index = combo->currentIndex();
    const auto copy = [&] {
        if (value)
            value->setText(copied == Copied::Index ? QString::number(index) : combo->currentText());
    };
    if (index == manualItem) {
        if (!manual) {
            // First pick of "другое": an empty box to type into; the value stays as it was.
            manual = true;
            combo->setEditableStyle();
            combo->lineEdit()->clear();
            combo->setFocus();
        } else {
            // Picked twice in a row: "другое" itself is the value.
            manual = false;
            combo->setEditableStyle();
            copy();
        }
    } else if (index == -1) {
        manual = false;
        copy();
    } else {
        manual = false;
        combo->setListStyle();
        copy();
    }
}

} // namespace

void ProductionWastePage::aggregateStateChanged()
{
    applyChangeRule(m_aggregateStateBox, m_aggregateStateBox->count(), m_aggregateStateManual,
                    m_aggregateStateValue, Copied::Text);
}

void ProductionWastePage::physicalFormChanged()
{
    applyChangeRule(m_physicalFormBox, 5, m_physicalFormManual, m_physicalFormValue, Copied::Text);
}

void ProductionWastePage::hazardPropertyChanged()
{
    applyChangeRule(m_hazardPropertyBox, 3, m_hazardPropertyManual, nullptr, Copied::Text);
}

void ProductionWastePage::hazardClassChanged()
{
    applyChangeRule(m_hazardClassBox, m_hazardClassBox->count(), m_hazardClassManual,
                    m_hazardClassValue, Copied::Index);
}

void ProductionWastePage::addHazardProperty()
{
    const QString property = m_hazardPropertyBox->currentText();
    if (property.isEmpty())
        return;
    if (property == QLatin1String(kPropertiesEnd)) {
        // Written to the record file, this text would end the property list early.
        showMessage(this, toQ(markerPropertyRefusal()));
        return;
    }
    if (m_hazardPropertyList->isEmptyList()) {
        m_hazardPropertyList->setCell(0, 0, property);
    } else {
        const int last = m_hazardPropertyList->rows();
        m_hazardPropertyList->setRows(last + 1);
        m_hazardPropertyList->setCell(0, last, property);
        m_hazardPropertyList->setRow(last);
    }
    m_hazardPropertyBox->clearChoice();
    m_removeHazardPropertyButton->setEnabled(true);
}

void ProductionWastePage::removeHazardProperty()
{
    m_hazardPropertyList->removeRowAt(m_hazardPropertyList->row());
    if (m_hazardPropertyList->isEmptyList())
        m_removeHazardPropertyButton->setEnabled(false);
}
