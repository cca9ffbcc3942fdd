/*
 * Keeps the hazard properties of a record as a list of strings, filled from a box whose text is
 * picked or typed. The model holds the strings and the grid displays them, while the box only
 * supplies text for the next addition. Stored properties come in through showProperties and are
 * read back through properties(), where one empty string stands for an empty list. An addition or
 * removal by the user ends with changed(), while loading and clearing do not emit it here.
 */
#include "window/production_waste/hazard_property_editor.h"

#include "core/production_waste/record_file.h"
#include "core/production_waste/waste_messages.h"
#include "window/production_waste/classifier_box.h"
#include "window/widgets/layout.h"
#include "window/widgets/list_grid.h"
#include "window/widgets/message_box.h"
#include "window/widgets/text_convert.h"

#include <QPushButton>

namespace {

// The part of the page the editor's controls take; they are given in page coordinates.
constexpr QRect kArea{32, 320, 315, 65};

// The page rectangle {184, 352, 75, 25} lands at (152, 32) inside the editor, its size unchanged.
QRect onPage(QRect rect)
{
    return rect.translated(-kArea.topLeft());
}

} // namespace

HazardPropertyEditor::HazardPropertyEditor(QWidget* page)
    : QWidget(page), m_properties(new ListModel<std::string>(
                         1, [](const std::string& property, int) { return toQ(property); }, this))
{
    setGeometry(kArea);
    using Keeps = ClassifierBox::Keeps;
    using OtherItem = ClassifierBox::OtherItem;
    m_removeButton =
        layout::button(this, "bdelsvva", QStringLiteral("Удалить"), onPage({184, 352, 75, 25}));
    // With Keeps::Nothing a pick never sets the box's value(), so addProperty reads the current
    // text instead. "другое" is item 3 of 4, and its first pick empties the box for typing.
    m_box =
        ClassifierBox::place(this, "cbsvva",
                             {QStringLiteral("Пожароопасность"), QStringLiteral("Взрывоопасность"),
                              QStringLiteral("Коррозионность"), QStringLiteral("другое")},
                             Keeps::Nothing, OtherItem::Last, QStringLiteral("Опасные свойства"),
                             onPage({184, 320, 161, 21}));
    m_addButton =
        layout::button(this, "baddsvva", QStringLiteral("Добавить"), onPage({272, 352, 75, 25}));
    m_list = layout::listGrid(this, "sgsvva", m_properties, 138, onPage({32, 320, 145, 65}));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_addButton, &QPushButton::clicked, this, &HazardPropertyEditor::addProperty);
    connect(m_removeButton, &QPushButton::clicked, this, &HazardPropertyEditor::removeProperty);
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
    // The lines "", "A", "B" give the rows "A", "B", whereas "A", "" keeps both, since only a sole
    // empty row is replaced.
    for (const auto& property : properties) {
        if (rows.size() <= 1 && (rows.empty() || rows[0].empty()))
            rows = {property};
        else
            rows.push_back(property);
    }
    m_properties->setValues(std::move(rows));
    m_list->setRow(m_list->rows() - 1);
}

void HazardPropertyEditor::clear()
{
    m_properties->setValues({});
    m_box->clearValue();
    // Picking "другое" leaves the box in editable style, so a cleared editor has to set the list
    // style back explicitly.
    m_box->setListStyle();
    m_box->clearChoice();
}

void HazardPropertyEditor::clearChoice()
{
    m_box->clearChoice();
}

// An empty model and a single stored empty line look the same here, and neither counts as a
// property.
bool HazardPropertyEditor::hasProperties() const
{
    const std::vector<std::string> rows = properties();
    return !(rows.size() == 1 && rows[0].empty());
}

EnabledStates HazardPropertyEditor::controlStates(bool open) const
{
    return {{m_box, open},
            {m_list, open},
            {m_addButton, open},
            {m_removeButton, open && hasProperties()}};
}

void HazardPropertyEditor::addProperty()
{
    const QString property = m_box->currentText();
    // Also the case right after the first pick of "другое", before anything is typed.
    if (property.isEmpty())
        return;
    if (property == QLatin1String(kPropertiesEnd)) {
        // Written to the record file, this text would end the property list early.
        showMessage(this, toQ(markerPropertyRefusal()));
        return;
    }
    // Replaces the whole list rather than appending, so a stored empty line does not stay above
    // the first property.
    if (!hasProperties()) {
        m_properties->setValues({fromQ(property)});
    } else {
        m_properties->append(fromQ(property));
        m_list->setRow(m_properties->size() - 1);
    }
    // Reached only after an addition; a refused text stays in the box to be corrected.
    m_box->clearChoice();
    emit changed();
}

// Needs a real row selected, which controlStates provides for by enabling the button only while
// hasProperties() holds.
void HazardPropertyEditor::removeProperty()
{
    m_properties->removeAt(m_list->row());
    emit changed();
}
