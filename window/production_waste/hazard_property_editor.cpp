#include "window/production_waste/hazard_property_editor.h"

#include "core/production_waste/record_file.h"
#include "core/production_waste/waste_checks.h"
#include "window/production_waste/classifier_box.h"
#include "window/widgets/list_grid.h"
#include "window/widgets/message_box.h"
#include "window/widgets/text_convert.h"

#include <QPushButton>

HazardPropertyEditor::HazardPropertyEditor(const Controls& controls, QWidget* page)
    : QObject(page), m_controls(controls), m_page(page),
      m_properties(new ListModel<std::string>(
          1, [](const std::string& property, int) { return toQ(property); }, this))
{
    controls.list->setModel(m_properties);
    connect(controls.addButton, &QPushButton::clicked, this, &HazardPropertyEditor::addProperty);
    connect(controls.removeButton, &QPushButton::clicked, this,
            &HazardPropertyEditor::removeProperty);
}

std::vector<std::string> HazardPropertyEditor::properties() const
{
    return m_properties->values().empty() ? std::vector<std::string>(1) : m_properties->values();
}

void HazardPropertyEditor::showProperties(const std::vector<std::string>& properties)
{
    // A property fills the placeholder row while the list is empty (so an empty line is
    // replaced by the next property), each further one is appended and made current, so the
    // last row ends up current. The rows are made at once.
    std::vector<std::string> rows;
    for (const auto& property : properties) {
        if (rows.size() <= 1 && (rows.empty() || rows[0].empty()))
            rows = {property};
        else
            rows.push_back(property);
    }
    m_properties->setValues(std::move(rows));
    m_controls.list->setRow(m_controls.list->rows() - 1);
}

void HazardPropertyEditor::clear()
{
    m_properties->setValues({});
}

bool HazardPropertyEditor::hasProperties() const
{
    const std::vector<std::string> rows = properties();
    return !(rows.size() == 1 && rows[0].empty());
}

EnabledStates HazardPropertyEditor::controlStates(bool open) const
{
    const Controls& c = m_controls;
    return {{c.box, open},
            {c.list, open},
            {c.addButton, open},
            {c.removeButton, open && hasProperties()}};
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
    if (!hasProperties()) {
        m_properties->setValues({fromQ(property)});
    } else {
        m_properties->append(fromQ(property));
        m_controls.list->setRow(m_properties->size() - 1);
    }
    m_controls.box->clearChoice();
    emit changed();
}

void HazardPropertyEditor::removeProperty()
{
    m_properties->removeAt(m_controls.list->row());
    emit changed();
}
