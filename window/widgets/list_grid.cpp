#include "window/widgets/list_grid.h"

#include "window/widgets/grid_look.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>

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
    m_nothingFound = new QLabel(QStringLiteral("Ничего не найдено"), viewport());
    m_nothingFound->setObjectName(QStringLiteral("lNothingFound"));
    m_nothingFound->setAlignment(Qt::AlignCenter);
    m_nothingFound->setEnabled(false);
    m_nothingFound->hide();
}

void ListGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up && event->modifiers() == Qt::NoModifier &&
        (!currentIndex().isValid() || currentIndex().row() == 0)) {
        emit upFromTheTop();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ListGrid::showCaptions()
{
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    header->show();
    m_filter->setSortLocaleAware(true);
    connect(header, &QHeaderView::sectionClicked, this, &ListGrid::sortBy);
}

void ListGrid::sortBy(int column)
{
    // The first click sorts by the column, the second the other way, the third gives the list
    // its own order again. The header turns its own indicator before it tells of the click, so
    // the list keeps the order it sorts by itself.
    const bool same = m_sortColumn == column;
    const int by = same && m_sortOrder == Qt::DescendingOrder ? -1 : column;
    const Qt::SortOrder order =
        same && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortColumn = by;
    m_sortOrder = order;
    const int current = row();
    m_filter->sort(by, order);
    horizontalHeader()->setSortIndicator(by, order);
    if (current >= 0)
        scrollTo(shownIndex(current));
}

void ListGrid::widenColumnFor(int column, const QString& widest)
{
    // A cell's width as the view asks its delegate for one: the text and the item's margins.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = widest;
    option.features |= QStyleOptionViewItem::HasDisplay;
    const int cell =
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    const int caption =
        horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sectionSizeHint(column);
    setColumnWidth(column, std::max({columnWidth(column), cell, caption}));
}

void ListGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int across = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(across);
}

void ListGrid::fitColumnsWith(FitColumns fit)
{
    m_fitColumns = std::move(fit);
    m_fitColumns(viewport()->width());
}

bool ListGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize && m_fitColumns)
        m_fitColumns(viewport()->width());
    return QTableView::viewportEvent(event);
}

void ListGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    m_nothingFound->setGeometry(viewport()->rect());
}

void ListGrid::setModel(QAbstractItemModel* model)
{
    m_filter = new RowFilter(this);
    m_filter->setSourceModel(model);
    QTableView::setModel(m_filter);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!m_narrowing)
                    takeCurrent(current);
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
    {
        // Rows that go take the current index along to a neighbour; which row is current is
        // decided below, from the row current before.
        const QScopedValueRollback narrowing(m_narrowing, true);
        m_filter->set(std::move(keep), std::move(label));
    }
    const QModelIndex kept = shownIndex(m_row);
    const QModelIndex current = kept.isValid() ? kept : m_filter->index(0, 0);
    const bool wasNone = m_nothingFound->isVisibleTo(this);
    m_nothingFound->setGeometry(viewport()->rect());
    m_nothingFound->setVisible(!current.isValid());
    if (!current.isValid()) {
        if (!wasNone)
            emit showsNoRowChanged(true);
        return;
    }
    const auto toldOnce = qScopeGuard([this, wasNone] {
        if (wasNone)
            emit showsNoRowChanged(false);
    });
    // The index may be current already, having moved there with the rows, and then no change
    // of the current row is reported.
    setCurrentIndex(current);
    takeCurrent(current);
    // The rows are laid out anew only later; the current one is brought into view on the new
    // layout.
    executeDelayedItemsLayout();
    scrollTo(current);
}

bool ListGrid::showsNoRow() const
{
    return m_nothingFound->isVisibleTo(this);
}

void ListGrid::takeCurrent(const QModelIndex& current)
{
    const int row = wholeRow(current);
    if (row < 0 || row == m_row)
        return;
    m_row = row;
    emit selectCell(m_row);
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
