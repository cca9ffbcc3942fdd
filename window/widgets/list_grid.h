#pragma once

#include <QTableView>

// A view of a list model (see ListModel) in the program's list look: whole rows selected, one
// always current, and every change of the current row reported, whether the user or the
// program made it, also when the list shrinks under it or is replaced by a shorter one.
class ListGrid : public QTableView {
    Q_OBJECT
public:
    ListGrid(int columnWidth, QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

    int rows() const;
    int row() const { return m_row; }
    void setRow(int row);

signals:
    void selectCell(int row);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    // The current row, kept over a replacement of the whole list.
    int m_row = 0;
};
