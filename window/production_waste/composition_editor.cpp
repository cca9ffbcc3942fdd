#include "window/production_waste/composition_editor.h"

#include "core/production_waste/composition_total.h"
#include "core/production_waste/waste_checks.h"
#include "window/widgets/completion_list.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/list_grid.h"
#include "window/widgets/save_check.h"
#include "window/widgets/text_convert.h"

#include <QLabel>
#include <QPushButton>

CompositionEditor::CompositionEditor(const Controls& controls, QWidget* page)
    : QObject(page), m_controls(controls), m_page(page),
      m_components(new ListModel<Component>(
          3,
          [](const Component& component, int column) {
              return toQ(column == 0   ? component.substance
                         : column == 1 ? component.quantity
                                       : component.unit);
          },
          this)),
      m_substanceCompletions(new CompletionList(controls.substanceEdit))
{
    using Editor = CompositionEditor;
    controls.grid->setModel(m_components);
    connect(controls.grid, &ListGrid::selectCell, this, &Editor::showSelectedComponent);
    connect(controls.newButton, &QPushButton::clicked, this, &Editor::newComponent);
    connect(controls.editButton, &QPushButton::clicked, this, &Editor::editComponent);
    connect(controls.saveButton, &QPushButton::clicked, this, &Editor::saveComponent);
    connect(controls.cancelButton, &QPushButton::clicked, this, &Editor::cancelComponent);
    connect(controls.deleteButton, &QPushButton::clicked, this, &Editor::deleteComponent);
    connect(m_components, &QAbstractItemModel::dataChanged, this, &Editor::showTotal);
    connect(m_components, &QAbstractItemModel::rowsRemoved, this, &Editor::showTotal);
    connect(m_components, &QAbstractItemModel::modelReset, this, &Editor::showTotal);
}

std::vector<Component> CompositionEditor::components() const
{
    // An empty composition is one empty row, as the record file keeps it.
    return m_components->values().empty() ? std::vector<Component>(1) : m_components->values();
}

void CompositionEditor::showComponents(const std::vector<Component>& components)
{
    m_components->setValues(components);
}

void CompositionEditor::clear()
{
    m_controls.substanceEdit->setValue(QString());
    m_controls.quantityEdit->setValue(QString());
    m_components->setValues({});
    m_controls.unitEdit->setValue(QStringLiteral("%"));
}

bool CompositionEditor::hasComponents() const
{
    return !components().front().substance.empty();
}

EnabledStates CompositionEditor::controlStates(Mode mode) const
{
    const Controls& c = m_controls;
    const bool open = mode == Mode::Open;
    const bool entering = mode == Mode::Entering;
    return {{c.grid, mode != Mode::Closed},
            {c.newButton, open},
            {c.editButton, open && hasComponents()},
            {c.deleteButton, open && hasComponents()},
            {c.substanceEdit, entering},
            {c.quantityEdit, entering},
            // Every component is entered with the unit "%".
            {c.unitEdit, false},
            {c.saveButton, entering},
            {c.cancelButton, entering}};
}

void CompositionEditor::offerSubstances(const QStringList& substances)
{
    m_substanceCompletions->setTexts(substances);
}

void CompositionEditor::setEntering(bool entering)
{
    m_entering = entering;
    emit entryChanged(entering);
}

void CompositionEditor::newComponent()
{
    m_entry = Entry::New;
    if (hasComponents())
        m_components->append({});
    m_controls.substanceEdit->setValue(QString());
    m_controls.quantityEdit->setValue(QString());
    setEntering(true);
    m_controls.substanceEdit->setFocus();
}

void CompositionEditor::editComponent()
{
    m_entry = Entry::Edit;
    setEntering(true);
    m_controls.substanceEdit->setFocus();
}

void CompositionEditor::saveComponent()
{
    const Controls& c = m_controls;
    const Component component{fromQ(c.substanceEdit->value()), fromQ(c.quantityEdit->value()),
                              fromQ(c.unitEdit->value())};
    const SaveCheck check{componentRefusal(component), c.substanceEdit, {}};
    if (check.refuses())
        return showSaveRefusal(m_page, check);
    const int row = m_entry == Entry::New ? c.grid->rows() - 1 : c.grid->row();
    m_components->setValue(std::min(row, m_components->size()), component);
    if (m_entry == Entry::New) {
        // The stored row becomes the selected one and is shown as any selected row is.
        const bool moves = c.grid->row() != row;
        c.grid->setRow(row);
        if (!moves)
            showSelectedComponent(row);
    }
    setEntering(false);
}

void CompositionEditor::cancelComponent()
{
    showComponent(m_controls.grid->row());
    // The row a new component was given goes again; an empty composition's row stays.
    if (m_entry == Entry::New && m_controls.grid->rows() > 1)
        m_components->removeAt(m_controls.grid->rows() - 1);
    setEntering(false);
}

void CompositionEditor::deleteComponent()
{
    m_components->removeAt(m_controls.grid->row());
    showSelectedComponent(m_controls.grid->row());
    emit changed();
}

void CompositionEditor::showComponent(int row)
{
    // The unit field always shows "%", whatever unit the row holds.
    const Component component = components().at(static_cast<size_t>(row));
    m_controls.substanceEdit->setValue(toQ(component.substance));
    m_controls.quantityEdit->setValue(toQ(component.quantity));
    m_controls.unitEdit->setValue(QStringLiteral("%"));
}

void CompositionEditor::showSelectedComponent(int row)
{
    showComponent(row);
    emit changed();
}

void CompositionEditor::showTotal()
{
    const CompositionTotal total = compositionTotal(components());
    QLabel* label = m_controls.totalLabel;
    label->setText(toQ(compositionTotalText(total)));
    QPalette palette = label->parentWidget()->palette();
    if (total.counted > 0 && total.isOff())
        palette.setColor(QPalette::WindowText, QColor(0xc0, 0x1c, 0x1c));
    label->setPalette(palette);
}
