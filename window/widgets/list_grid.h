#pragma once

#include <QTableView>

#include <functional>

class QLabel;
class QSortFilterProxyModel;

// A view of a list model (see ListModel) in the program's list look: whole rows selected, one
// always current, and every change of the current row reported, whether the user or the
// program made it, also when the list shrinks under it or is replaced by a shorter one.
// The list can be narrowed to some of its rows; rows are always counted in the whole list.
class ListGrid : public QTableView {
    Q_OBJECT
public:
    ListGrid(int columnWidth, QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

    // The rows of the whole list, and the current one among them.
    int rows() const;
    int row() const { return m_row; }
    // Makes `row` current; a row the filter hides clears the filter first.
    void setRow(int row);

    // Shows only the rows `keep` accepts, each with the text `label` gives it in its first
    // column; nothing shows every row as the model has it. The current row stays where it is
    // shown, or else the first row shown becomes current.
    using Keep = std::function<bool(int row)>;
    using Label = std::function<QString(int row)>;
    void filter(Keep keep, Label label = {});
    // Whether the filter shows no row at all: then no record is the user's to act on.
    bool showsNoRow() const;

    // Shows the captions the model gives its columns above them. A click on a caption sorts the
    // rows shown by that column, a second the other way, a third back to the list's own order;
    // the rows stay what they are (row() and setRow() speak of the list's own numbers).
    void showCaptions();

    // Sets the widths of the columns for `room`, the width the rows have, each time it changes.
    // Widens column `column`, where needed, to hold `widest`, the widest text it shows, and its
    // caption, in the font and the style the system gives the list.
    void widenColumnFor(int column, const QString& widest);
    using FitColumns = std::function<void(int room)>;
    void fitColumnsWith(FitColumns fit);

    // Brings the row of `index` into view, never scrolling sideways: the first columns, which
    // say what a row is, stay where the user left them.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void selectCell(int row);
    // Up was pressed on the first row shown: the field above the list may take the focus.
    void upFromTheTop();
    // The filter was cleared to show the row made current.
    void filterCleared();
    // The filter came to show no row, or rows again after none.
    void showsNoRowChanged(bool none);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void sortBy(int column);
    // The row of the whole list a row shown stands for, and back; -1 for none.
    int wholeRow(const QModelIndex& shown) const;
    QModelIndex shownIndex(int row) const;
    // Makes the row shown at `current` the current row of the whole list, and reports it.
    void takeCurrent(const QModelIndex& current);

    FitColumns m_fitColumns;
    class RowFilter;
    RowFilter* m_filter = nullptr;
    // What the rows are sorted by: a column and its order, or -1 for the list's own order.
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // The current row, kept over a replacement of the whole list.
    int m_row = 0;
    // Said in the list while the filter shows no row.
    QLabel* m_nothingFound = nullptr;
    // While the filter changes, the current index moving with the rows is not the user's choice.
    bool m_narrowing = false;
};
