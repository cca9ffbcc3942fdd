#pragma once

#include <QItemSelectionModel>

class QEvent;
class QModelIndex;
class QTableView;

// The most characters a list shows of a text: a cell shows a few hundred at most, and laying
// out and eliding a text of a million at every paint would freeze the window.
inline constexpr int kShownCharacters = 1000;

// How the program's lists look and select: no headers, rows 15 pixels high with a line under
// each, columns `columnWidth` wide, whole rows selected one at a time, nothing edited in place,
// no wrapping, and a row without any text drawn unselected, so that an empty list does not look
// like it holds an empty entry.
void setUpListLook(QTableView* view, int columnWidth);

// One row always stays selected: no clearing by a click on empty space or by Ctrl+click.
// `flags` is what the view would do for a click on `index`.
QItemSelectionModel::SelectionFlags keepingOneRowSelected(QItemSelectionModel::SelectionFlags flags,
                                                          const QModelIndex& index);
