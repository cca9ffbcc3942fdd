#include "window/widgets/list_grid.h"

#include "window/widgets/grid_look.h"

#include <QSortFilterProxyModel>

#include <algorithm>
#include <utility>

// The rows of the whole list that the filter keeps, with their labels.
class ListGrid::RowFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void set(Keep keep, Label label)
    {
        m_keep = std::move(keep);
        m_label = std::move(label);
        invalidateFilter();
    }
    bool active() const { return static_cast<bool>(m_keep); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (m_label && role == Qt::DisplayRole && index.column() == 0)
            return m_label(mapToSource(index).row());
        return QSortFilterProxyModel::data(index, role);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        return !m_keep || m_keep(row);
    }

private:
    Keep m_keep;
    Label m_label;
};

ListGrid::ListGrid(int columnWidth, QWidget* parent) : QTableView(parent)
{
    setUpListLook(this, columnWidth);
}

void ListGrid::setModel(QAbstractItemModel* model)
{
    m_filter = new RowFilter(this);
    m_filter->setSourceModel(model);
    QTableView::setModel(m_filter);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                const int row = wholeRow(current);
                if (row < 0 || row == m_row)
                    return;
                m_row = row;
                emit selectCell(m_row);
            });
    // A list replaced whole keeps its current row where it still has one, or else its last
    // row, which is then reported.
    connect(model, &QAbstractItemModel::modelReset, this,
            [this] { setCurrentIndex(shownIndex(std::min(m_row, rows() - 1))); });
    m_row = -1;
    setRow(0);
}

int ListGrid::rows() const
{
    return m_filter ? m_filter->sourceModel()->rowCount() : 0;
}

void ListGrid::setRow(int row)
{
    if (m_filter->active() && !shownIndex(row).isValid()) {
        filter({});
        emit filterCleared();
    }
    if (row != m_row || wholeRow(currentIndex()) != row)
        setCurrentIndex(shownIndex(row));
}

void ListGrid::filter(Keep keep, Label label)
{
    m_filter->set(std::move(keep), std::move(label));
    const QModelIndex current = shownIndex(m_row);
    if (current.isValid())
        setCurrentIndex(current);
    else if (m_filter->rowCount() > 0)
        setCurrentIndex(m_filter->index(0, 0));
}

bool ListGrid::isFiltered() const
{
    return m_filter->active();
}

int ListGrid::wholeRow(const QModelIndex& shown) const
{
    return shown.isValid() ? m_filter->mapToSource(shown).row() : -1;
}

QModelIndex ListGrid::shownIndex(int row) const
{
    return m_filter->mapFromSource(m_filter->sourceModel()->index(row, 0));
}

QItemSelectionModel::SelectionFlags ListGrid::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const
{
    return keepingOneRowSelected(QTableView::selectionCommand(index, event), index);
}
