/*
 * Sets up how a list is drawn and how clicks select in it. The view is configured once and given a
 * delegate, which then paints its cells. Painting a cell runs through the base paint, which calls
 * back initStyleOption; both steps test the whole row for text, so background and text agree.
 */
#include "window/widgets/grid_look.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

bool rowIsBlank(const QModelIndex& index)
{
    const QAbstractItemModel* model = index.model();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (!model->index(index.row(), c).data().toString().isEmpty())
            return false;
    }
    return true;
}

// Draws a line under every row, and a row without any text as unselected even while it is the
// current, selected row.
class GridRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The view has already filled the selected cell with the highlight.
        if ((option.state & QStyle::State_Selected) && rowIsBlank(index)) {
            const auto group =
                option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            // Clearing the state in initStyleOption changes only what the base paint adds; the
            // highlight already on screen has to be covered here.
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Base));
        }
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        // Drawn after the item, inside the cell: for a 15 pixel row starting at y 30 the line lies
        // at y 44.
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->text.size() > kShownCharacters)
            option->text.truncate(kShownCharacters);
        if (rowIsBlank(index))
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
};

} // namespace

void setUpListLook(QTableView* view, int columnWidth)
{
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // Lowered first, so that a style's larger minimum does not stand in the way of 15 pixels.
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(15);
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setDefaultSectionSize(columnWidth);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    // Lines between rows, none between columns.
    view->setShowGrid(false);
    // A view does not own its delegate; as the view's child it is deleted with it.
    view->setItemDelegate(new GridRowDelegate(view));
}

// Ctrl+click on the selected row arrives as Deselect | Rows and leaves as ClearAndSelect | Rows,
// so the row stays selected. Without a valid index the selection is left as it was.
QItemSelectionModel::SelectionFlags keepingOneRowSelected(QItemSelectionModel::SelectionFlags flags,
                                                          const QModelIndex& index)
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}
