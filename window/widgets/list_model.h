#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// A list of values shown as the rows of a ListGrid, `columns` texts each, given by `cell` once
// for each value the first time it is shown. The list shows what the section's store holds:
// the page hands it the store's values after each change, and the view follows. An empty list
// shows one empty row, which the list itself never holds.
template <typename T> class ListModel : public QAbstractTableModel {
public:
    using Cell = std::function<QString(const T& value, int column)>;

    ListModel(int columns, Cell cell, QObject* parent)
        : QAbstractTableModel(parent), m_columns(columns), m_cell(std::move(cell))
    {
    }

    const std::vector<T>& values() const { return m_values; }
    int size() const { return static_cast<int>(m_values.size()); }

    void setValues(std::vector<T> values)
    {
        beginResetModel();
        m_values = std::move(values);
        m_texts.assign(m_values.size(), {});
        endResetModel();
    }

    // Replaces value `row`; the row after the last appends.
    void setValue(int row, T value)
    {
        if (row == size())
            return append(std::move(value));
        m_texts[static_cast<size_t>(row)].clear();
        m_values[static_cast<size_t>(row)] = std::move(value);
        emit dataChanged(index(row, 0), index(row, m_columns - 1));
    }

    void append(T value)
    {
        // The first value takes the empty row's place.
        if (m_values.empty()) {
            m_texts.emplace_back();
            m_values.push_back(std::move(value));
            emit dataChanged(index(0, 0), index(0, m_columns - 1));
            return;
        }
        beginInsertRows({}, size(), size());
        m_texts.emplace_back();
        m_values.push_back(std::move(value));
        endInsertRows();
    }

    // The rows below move up one place and the last row goes, so that the current row stays
    // where it is unless it was the last one.
    void removeAt(int row)
    {
        if (row >= size())
            return;
        if (size() == 1) {
            m_values.clear();
            m_texts.clear();
            emit dataChanged(index(0, 0), index(0, m_columns - 1));
            return;
        }
        beginRemoveRows({}, size() - 1, size() - 1);
        m_values.erase(m_values.begin() + row);
        m_texts.erase(m_texts.begin() + row);
        endRemoveRows();
        if (row < size())
            emit dataChanged(index(row, 0), index(size() - 1, m_columns - 1));
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : std::max(size(), 1);
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || index.row() >= size())
            return {};
        const auto row = static_cast<size_t>(index.row());
        std::vector<QString>& texts = m_texts[row];
        if (texts.empty()) {
            for (int column = 0; column < m_columns; ++column)
                texts.push_back(m_cell(m_values[row], column));
        }
        return texts[static_cast<size_t>(index.column())];
    }

    // The captions of the columns, for a list that shows them.
    void setCaptions(QStringList captions) { m_captions = std::move(captions); }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole ||
            section >= m_captions.size())
            return {};
        return m_captions.at(section);
    }

private:
    int m_columns;
    QStringList m_captions;
    Cell m_cell;
    std::vector<T> m_values;
    // The texts shown of each value, by column, once it has been shown; none before.
    mutable std::vector<std::vector<QString>> m_texts;
};
