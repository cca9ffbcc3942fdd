#include "window/widgets/string_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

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
// current, selected row, so that an empty list does not look like it holds an empty entry.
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
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Base));
        }
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // A cell shows a few hundred characters at most; laying out and eliding a text of a
        // million at every paint would freeze the window.
        constexpr int kShownCharacters = 1000;
        if (option->text.size() > kShownCharacters)
            option->text.truncate(kShownCharacters);
        if (rowIsBlank(index))
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
};

} // namespace

StringGrid::StringGrid(int columns, int columnWidth, QWidget* parent)
    : QTableWidget(1, columns, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(15);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(columnWidth);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Lines between rows, none between columns.
    setShowGrid(false);
    setItemDelegate(new GridRowDelegate(this));
    setCurrentCell(0, 0);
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
    // One row always stays selected: no clearing by a click on empty space or Ctrl+click.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const auto flags = QTableWidget::selectionCommand(index, event);
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}
