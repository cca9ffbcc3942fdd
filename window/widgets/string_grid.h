#pragma once

#include <QTableWidget>

// A grid of text cells that the user cannot edit, with whole-row selection. It never has
// fewer than one row, and it reports every change of the current row, whether the user or
// the program made it, including when the grid shrinks under the current row.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(int columns, int columnWidth, QWidget* parent);

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);

    int rows() const { return rowCount(); }
    // Below one gives one row; new rows are empty; the text of the remaining rows is kept.
    // When the current row goes, the new last row becomes current first.
    void setRows(int count);
    int row() const;
    void setRow(int row);
    // Rows below `row` move up one place and the grid loses one row.
    void removeRowAt(int row);
    // Only the placeholder row, empty.
    void clearToPlaceholder();
    // Exactly one row whose first cell is empty.
    bool isEmptyList() const { return rows() == 1 && cell(0, 0).isEmpty(); }

signals:
    void selectCell(int row);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};
