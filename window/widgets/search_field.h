#pragma once

#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

// A field above a list that narrows the list as the user types ("Найти…"). Ctrl+F reaches it
// from anywhere on `page`, and Escape in it clears it.
QLineEdit* searchField(QWidget* page, const char* name, QRect rect);

// Text as a search compares it: the case of letters and the difference of "ё" and "е" ignored.
QString searchForm(const QString& text);
