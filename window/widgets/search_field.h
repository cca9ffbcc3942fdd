#pragma once

#include "window/widgets/list_grid.h"

#include <QRect>
#include <QStringList>

#include <functional>

class QLineEdit;
class QWidget;

// A field above a list that narrows the list as the user types ("Найти…"). Ctrl+F reaches it
// from anywhere on `page`, and Escape in it clears it.
QLineEdit* searchField(QWidget* page, const char* name, QRect rect);

// The texts of the list's row `row` that a search looks in; none for a row that holds nothing.
using SearchedTexts = std::function<QStringList(int row)>;

// Narrows `list` as the user types into `field` to the rows one of whose texts holds what was
// typed, the case of letters and the difference of "ё" and "е" aside; while the list is
// narrowed, each row is shown as `label` gives it. Emptied, the field shows the whole list
// again, and it empties itself, without narrowing anew, when the list gives up its filter to
// show a row it hid.
void narrowAsTyped(QLineEdit* field, ListGrid* list, SearchedTexts texts,
                   ListGrid::Label label = {});
