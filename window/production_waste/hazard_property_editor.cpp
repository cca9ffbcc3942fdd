#include "window/production_waste/hazard_property_editor.h"

#include "core/production_waste/record_file.h"
#include "core/production_waste/waste_checks.h"
#include "window/production_waste/classifier_box.h"
#include "window/widgets/message_box.h"
#include "window/widgets/string_grid.h"
#include "window/widgets/text_convert.h"

#include <QPushButton>

HazardPropertyEditor::HazardPropertyEditor(const Controls& controls, QWidget* page)
    : QObject(page), m_controls(controls), m_page(page)
{
    connect(controls.addButton, &QPushButton::clicked, this, &HazardPropertyEditor::addProperty);
    connect(controls.removeButton, &QPushButton::clicked, this,
            &HazardPropertyEditor::removeProperty);
}

std::vector<std::string> HazardPropertyEditor::properties() const
{
    std::vector<std::string> rows;
    for (int r = 0; r < m_controls.list->rows(); ++r)
        rows.push_back(fromQ(m_controls.list->cell(0, r)));
    return rows;
}

void HazardPropertyEditor::showProperties(const std::vector<std::string>& properties)
{
    // A property fills the placeholder row while the list is empty (so an empty line is
    // replaced by the next property), each further one is appended and made current, so the
    // last row ends up current. The rows are made at once.
    QStringList rows;
    for (const auto& property : properties) {
        if (rows.size() <= 1 && (rows.isEmpty() || rows[0].isEmpty()))
            rows = QStringList{toQ(property)};
        else
            rows << toQ(property);
    }
    StringGrid* list = m_controls.list;
    list->clearToPlaceholder();
    list->setRows(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        list->setCell(0, r, rows[r]);
    list->setRow(list->rows() - 1);
}

void HazardPropertyEditor::clear()
{
    m_controls.list->clearToPlaceholder();
}

bool HazardPropertyEditor::hasProperties() const
{
    return !m_controls.list->isEmptyList();
}

void HazardPropertyEditor::addProperty()
{
    const QString property = m_controls.box->currentText();
    if (property.isEmpty())
        return;
    if (property == QLatin1String(kPropertiesEnd)) {
        // Written to the record file, this text would end the property list early.
        showMessage(m_page, toQ(markerPropertyRefusal()));
        return;
    }
    StringGrid* list = m_controls.list;
    if (list->isEmptyList()) {
        list->setCell(0, 0, property);
    } else {
        const int last = list->rows();
        list->setRows(last + 1);
        list->setCell(0, last, property);
        list->setRow(last);
    }
    m_controls.box->clearChoice();
    emit changed();
}

void HazardPropertyEditor::removeProperty()
{
    m_controls.list->removeRowAt(m_controls.list->row());
    emit changed();
}
