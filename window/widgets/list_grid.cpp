#include "window/widgets/list_grid.h"

#include "window/widgets/grid_look.h"

#include <algorithm>

ListGrid::ListGrid(int columnWidth, QWidget* parent) : QTableView(parent)
{
    setUpListLook(this, columnWidth);
}

void ListGrid::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid() || current.row() == m_row)
                    return;
                m_row = current.row();
                emit selectCell(m_row);
            });
    // A list replaced whole keeps its current row where it still has one, or else its last
    // row, which is then reported.
    connect(model, &QAbstractItemModel::modelReset, this,
            [this] { setCurrentIndex(this->model()->index(std::min(m_row, rows() - 1), 0)); });
    m_row = -1;
    setRow(0);
}

int ListGrid::rows() const
{
    return model() ? model()->rowCount() : 0;
}

void ListGrid::setRow(int row)
{
    if (row != m_row || currentIndex().row() != row)
        setCurrentIndex(model()->index(row, 0));
}

QItemSelectionModel::SelectionFlags ListGrid::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const
{
    return keepingOneRowSelected(QTableView::selectionCommand(index, event), index);
}
