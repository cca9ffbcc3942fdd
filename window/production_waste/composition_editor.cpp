/*
 * Builds up a record's composition one component at a time, through two text fields that serve as
 * the entry form for the grid above them. The list model holds the components, the grid displays
 * them, and the fields are copied into the model only when an entry is saved. An entry starts with
 * newComponent or editComponent and ends in saveComponent or cancelComponent, and m_entry tells
 * these two which row is meant. Start and end are announced by signal, and controlStates only
 * reports which controls should be enabled without applying it. The total under the grid follows
 * the model's own signals.
 */
#include "window/production_waste/composition_editor.h"

#include "core/production_waste/composition_total.h"
#include "core/production_waste/waste_checks.h"
#include "window/widgets/completion_list.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/layout.h"
#include "window/widgets/list_grid.h"
#include "window/widgets/save_check.h"
#include "window/widgets/text_convert.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The part of the page the editor's controls take; they are given in page coordinates.
constexpr QRect kArea{384, 160, 331, 233};

// Only the origin moves, the size stays: the page rectangle {400, 288, 233, 21} lands at (16, 128)
// inside the editor.
QRect onPage(QRect rect)
{
    return rect.translated(-kArea.topLeft());
}

} // namespace

// Runs in the constructor's initializer list, so it is static and takes the model as an argument.
// m_components has to stay declared before m_controls, and m_controls before
// m_substanceCompletions, since each is built from the one before.
CompositionEditor::Controls CompositionEditor::makeControls(QWidget* editor,
                                                            ListModel<Component>* components)
{
    using layout::button;
    using layout::label;
    using layout::textField;
    Controls c{};
    label(editor, "lVvo", QStringLiteral("Наименование вещества"), onPage({384, 272, 129, 13}));
    label(editor, "lKolvo", QStringLiteral("Количество"), onPage({384, 312, 59, 13}));
    label(editor, "lUnit", QStringLiteral("Единица измерения"), onPage({384, 352, 102, 13}));
    c.grid = layout::listGrid(editor, "sgSostav", components, 300, onPage({384, 160, 249, 97}));
    c.grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each column is 300 pixels wide, so that only the substance shows, until the list is wide
    // enough for the quantity and the unit beside a substance column of that width.
    c.grid->fitColumnsWith([grid = c.grid](int room) {
        // The switch comes at 300 + 90 + 60 = 450 pixels. With a room of 500 the columns get 350,
        // 90 and 60; with 449 each gets 300 and the substance fills most of the view.
        constexpr int kColumn = 300, kQuantity = 90, kUnit = 60;
        const bool all = room >= kColumn + kQuantity + kUnit;
        grid->setColumnWidth(0, all ? room - kQuantity - kUnit : kColumn);
        grid->setColumnWidth(1, all ? kQuantity : kColumn);
        grid->setColumnWidth(2, all ? kUnit : kColumn);
    });
    c.newButton =
        button(editor, "bNewSostav", QStringLiteral("Добавить"), onPage({640, 160, 75, 25}));
    c.editButton =
        button(editor, "bEditSostav", QStringLiteral("Редактир."), onPage({640, 192, 75, 25}));
    c.deleteButton =
        button(editor, "bdelsost", QStringLiteral("Удалить"), onPage({640, 224, 74, 25}));
    c.substanceEdit = textField(editor, "eVvo", QStringLiteral("Наименование вещества"),
                                onPage({400, 288, 233, 21}));
    c.quantityEdit =
        textField(editor, "eKolvo", QStringLiteral("Количество"), onPage({400, 328, 121, 21}));
    c.saveButton =
        button(editor, "bAddSostav", QStringLiteral("Сохранить"), onPage({560, 328, 115, 25}));
    c.cancelButton =
        button(editor, "bDelSostav", QStringLiteral("Отменить"), onPage({560, 360, 113, 25}));
    c.unitEdit = textField(editor, "eUnit", QStringLiteral("Единица измерения"),
                           onPage({400, 368, 121, 21}));
    // The unit field is never enabled, yet saveComponent reads the unit from it, so it must hold
    // "%" from the start.
    c.unitEdit->setValue(QStringLiteral("%"));
    c.totalLabel = layout::fixedLabel(editor, "lSostavTotal", QString(),
                                      onPage({384, 258, 249, 13}), Qt::AlignLeft);
    return c;
}

CompositionEditor::CompositionEditor(QWidget* page)
    : QWidget(page), m_components(new ListModel<Component>(
                         3,
                         [](const Component& component, int column) {
                             return toQ(column == 0   ? component.substance
                                        : column == 1 ? component.quantity
                                                      : component.unit);
                         },
                         this)),
      m_controls(makeControls(this, m_components)),
      m_substanceCompletions(new CompletionList(m_controls.substanceEdit))
{
    using Editor = CompositionEditor;
    setGeometry(kArea);
    const Controls& c = m_controls;
    connect(c.grid, &ListGrid::selectCell, this, &Editor::showSelectedComponent);
    connect(c.newButton, &QPushButton::clicked, this, &Editor::newComponent);
    connect(c.editButton, &QPushButton::clicked, this, &Editor::editComponent);
    connect(c.saveButton, &QPushButton::clicked, this, &Editor::saveComponent);
    connect(c.cancelButton, &QPushButton::clicked, this, &Editor::cancelComponent);
    connect(c.deleteButton, &QPushButton::clicked, this, &Editor::deleteComponent);
    // Tied to the model, so the methods that change components need not refresh the total
    // themselves.
    connect(m_components, &QAbstractItemModel::dataChanged, this, &Editor::showTotal);
    connect(m_components, &QAbstractItemModel::rowsRemoved, this, &Editor::showTotal);
    connect(m_components, &QAbstractItemModel::modelReset, this, &Editor::showTotal);
}

// The result has at least one element, which lets hasComponents call front() and showComponent ask
// for row 0 without a check.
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

// Only the substance of the first row is looked at, so the placeholder row of an empty composition
// counts as no component.
bool CompositionEditor::hasComponents() const
{
    return !components().front().substance.empty();
}

// The buttons that start an entry or delete and those that end an entry are never enabled
// together. The grid stays enabled during an entry.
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
    // Set before the signal, so that a slot asking isEntering() gets the new state.
    m_entering = entering;
    emit entryChanged(entering);
}

// An empty composition already shows a placeholder row, which the first component takes over.
// Otherwise a blank row is appended for the entry: with three components it is row 3, the last
// one, where saveComponent and cancelComponent look for it.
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

// Loads nothing itself and relies on the fields already showing the selected row.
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
    // The check comes before any change to the model, so a refused component leaves both the rows
    // and the open entry as they were.
    const SaveCheck check{componentRefusal(component), c.substanceEdit, {}};
    if (check.refuses())
        return showSaveRefusal(this, check);
    // A new component belongs in the last row, whichever row is selected; an edited one goes back
    // to the selected row.
    const int row = m_entry == Entry::New ? c.grid->rows() - 1 : c.grid->row();
    // The placeholder row is not in the model: for the first component the grid has 1 row, so the
    // row is 0 while the model's size is 0 too. The cap keeps the index from going beyond that
    // size.
    m_components->setValue(std::min(row, m_components->size()), component);
    if (m_entry == Entry::New) {
        // The stored row becomes the selected one and is shown as any selected row is.
        const bool moves = c.grid->row() != row;
        // Whether the selection moves has to be worked out before this call, which changes the
        // current row. If the row is already current, as with the first component, the direct call
        // below does the work that selectCell is connected to.
        c.grid->setRow(row);
        if (!moves)
            showSelectedComponent(row);
    }
    // Comes last, so that slots of entryChanged find the component stored when they ask for
    // controlStates.
    setEntering(false);
}

// An edit touches only the fields until it is saved, so refilling them from the selected row
// undoes it. A new entry beside three components made 4 rows, and row 3 is removed again.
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
    // The row is read again because the old number may lie past the end after the removal. Once
    // the only component is gone, components() supplies one empty row and the fields come up
    // blank.
    showSelectedComponent(m_controls.grid->row());
    emit changed();
}

// The row must lie within components(); at() throws for any other, including a negative row, which
// the cast turns into a huge index.
void CompositionEditor::showComponent(int row)
{
    // The unit field always shows "%", whatever unit the row holds.
    const Component component = components().at(static_cast<size_t>(row));
    m_controls.substanceEdit->setValue(toQ(component.substance));
    m_controls.quantityEdit->setValue(toQ(component.quantity));
    m_controls.unitEdit->setValue(QStringLiteral("%"));
}

// Emits changed for a mere change of selection too, not only when a component is added or removed.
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
    // Starts from the parent's palette each time, so the red of an earlier total does not linger
    // once the total is right or nothing is counted.
    QPalette palette = label->parentWidget()->palette();
    if (total.counted > 0 && total.isOff())
        palette.setColor(QPalette::WindowText, QColor(0xc0, 0x1c, 0x1c));
    label->setPalette(palette);
}
