#include "window/production_waste/composition_editor.h"

#include "core/production_waste/composition_total.h"
#include "core/production_waste/waste_checks.h"
#include "window/widgets/completion_list.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/message_box.h"
#include "window/widgets/string_grid.h"
#include "window/widgets/text_convert.h"

#include <QLabel>
#include <QPushButton>

CompositionEditor::CompositionEditor(const Controls& controls, QWidget* page)
    : QObject(page), m_controls(controls), m_page(page),
      m_substanceCompletions(new CompletionList(controls.substanceEdit))
{
    using Editor = CompositionEditor;
    connect(controls.grid, &StringGrid::selectCell, this, &Editor::showSelectedComponent);
    connect(controls.newButton, &QPushButton::clicked, this, &Editor::newComponent);
    connect(controls.editButton, &QPushButton::clicked, this, &Editor::editComponent);
    connect(controls.saveButton, &QPushButton::clicked, this, &Editor::saveComponent);
    connect(controls.cancelButton, &QPushButton::clicked, this, &Editor::cancelComponent);
    connect(controls.deleteButton, &QPushButton::clicked, this, &Editor::deleteComponent);
    QAbstractItemModel* model = controls.grid->model();
    connect(model, &QAbstractItemModel::dataChanged, this, &Editor::showTotal);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &Editor::showTotal);
}

std::vector<Component> CompositionEditor::components() const
{
    const StringGrid* grid = m_controls.grid;
    std::vector<Component> rows;
    for (int r = 0; r < grid->rows(); ++r)
        rows.push_back({fromQ(grid->cell(0, r)), fromQ(grid->cell(1, r)), fromQ(grid->cell(2, r))});
    return rows;
}

void CompositionEditor::showComponents(const std::vector<Component>& components)
{
    StringGrid* grid = m_controls.grid;
    grid->clearToPlaceholder();
    grid->setRows(static_cast<int>(components.size()));
    for (size_t i = 0; i < components.size(); ++i) {
        const int row = static_cast<int>(i);
        grid->setCell(0, row, toQ(components[i].substance));
        grid->setCell(1, row, toQ(components[i].quantity));
        grid->setCell(2, row, toQ(components[i].unit));
    }
}

void CompositionEditor::clear()
{
    m_controls.substanceEdit->setValue(QString());
    m_controls.quantityEdit->setValue(QString());
    m_controls.grid->clearToPlaceholder();
    m_controls.unitEdit->setValue(QStringLiteral("%"));
}

bool CompositionEditor::hasComponents() const
{
    return !m_controls.grid->cell(0, 0).isEmpty();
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
        m_controls.grid->setRows(m_controls.grid->rows() + 1);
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
    const std::string refusal = componentRefusal(component);
    if (!refusal.empty()) {
        showMessage(m_page, toQ(refusal));
        c.substanceEdit->setFocus();
        return;
    }
    const QString texts[] = {c.substanceEdit->value(), c.quantityEdit->value(),
                             c.unitEdit->value()};
    const int row = m_entry == Entry::New ? c.grid->rows() - 1 : c.grid->row();
    for (int column = 0; column < 3; ++column)
        c.grid->setCell(column, row, texts[column]);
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
    if (m_entry == Entry::New)
        m_controls.grid->setRows(m_controls.grid->rows() - 1);
    setEntering(false);
}

void CompositionEditor::deleteComponent()
{
    m_controls.grid->removeRowAt(m_controls.grid->row());
    showSelectedComponent(m_controls.grid->row());
    emit changed();
}

void CompositionEditor::showComponent(int row)
{
    // The unit field always shows "%", whatever unit the row holds.
    m_controls.substanceEdit->setValue(m_controls.grid->cell(0, row));
    m_controls.quantityEdit->setValue(m_controls.grid->cell(1, row));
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
