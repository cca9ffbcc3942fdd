/*
 * Keeps a table of read-only text cells that has at least one row, the blank placeholder when
 * there is nothing to list. Cells are addressed column first, the reverse of the Qt calls
 * underneath. Removing and clearing both shrink through setRows, which keeps the minimum and moves
 * the current row.
 */
#include "window/widgets/string_grid.h"

#include "window/widgets/grid_look.h"

StringGrid::StringGrid(int columns, int columnWidth, QWidget* parent)
    : QTableWidget(1, columns, parent)
{
    setUpListLook(this, columnWidth);
    setCurrentCell(0, 0);
    // Connected after the first setCurrentCell, so construction itself emits no selectCell.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    emit selectCell(current.row());
            });
}

QString StringGrid::cell(int column, int row) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int column, int row, const QString& text)
{
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem();
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, column, it);
    }
    it->setText(text);
}

void StringGrid::setRows(int count)
{
    count = std::max(count, 1);
    // Moved while the old rows still exist: with row 4 current, setRows(3) first selects row 2,
    // then drops rows 3 and 4.
    if (currentRow() >= count)
        setRow(count - 1);
    setRowCount(count);
}

int StringGrid::row() const
{
    return std::max(currentRow(), 0);
}

void StringGrid::setRow(int row)
{
    if (row != currentRow())
        setCurrentCell(row, 0);
}

void StringGrid::removeRowAt(int row)
{
    // Only texts move: removing row 1 of A, B, C copies C over B, then the last row goes. `row`
    // must exist, since the last row is dropped in any case.
    for (int r = row; r + 1 < rows(); ++r) {
        for (int c = 0; c < columnCount(); ++c)
            setCell(c, r, cell(c, r + 1));
    }
    if (rows() == 1) {
        for (int c = 0; c < columnCount(); ++c)
            setCell(c, 0, QString());
    }
    setRows(rows() - 1);
}

void StringGrid::clearToPlaceholder()
{
    // Row 0 is emptied first, so a row-selection handler run by the shrink sees it empty.
    for (int c = 0; c < columnCount(); ++c)
        setCell(c, 0, QString());
    setRows(1);
}

QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const
{
    return keepingOneRowSelected(QTableWidget::selectionCommand(index, event), index);
}
