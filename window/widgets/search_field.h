#pragma once

#include "core/workfile/text_search.h"
#include "window/widgets/list_grid.h"

#include <QRect>

#include <functional>

class QLineEdit;
class QWidget;

// A field above a list that narrows the list as the user types ("Найти…"). Ctrl+F reaches it
// from anywhere on `page`, and Escape in it clears it.
QLineEdit* searchField(QWidget* page, const char* name, QRect rect);

// Whether the list's row `row` holds what `search` looks for, in one of the texts a search
// looks in; false for a row that holds nothing.
using RowSearch = std::function<bool(int row, const TextSearch& search)>;

// Narrows `list` as the user types into `field` to the rows `holds` finds what was typed in;
// while the list is narrowed, each row is shown as `label` gives it. Emptied, the field shows
// the whole list again, and it empties itself, without narrowing anew, when the list gives up
// its filter to show a row it hid.
void narrowAsTyped(QLineEdit* field, ListGrid* list, RowSearch holds, ListGrid::Label label = {});
