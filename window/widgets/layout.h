#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <initializer_list>

class DigitEdit;
class FieldEdit;
class ListGrid;
class ModeCombo;
class QAbstractItemModel;
class QLabel;
class QPushButton;
class QWidget;
class ReadOnlyMemo;

// Builders of the controls a page is made of: each gets its name and place, and the state the
// window creates it in. Focusable controls take the tab order in which they are built.
namespace layout {

// A label as wide as its text, whatever the font.
QLabel* label(QWidget* page, const char* name, const QString& text, QRect rect);
// A label of a fixed width whose text wraps inside it.
QLabel* fixedLabel(QWidget* page, const char* name, const QString& text, QRect rect,
                   Qt::Alignment alignment);

// A sunken outline, panel or single line, behind the controls it groups.
enum class FrameKind { Outline, Box, BottomLine, LeftLine };
void frame(QWidget* page, const char* name, FrameKind kind, QRect rect);

// Each field carries its label's caption for screen readers. A page enables its controls from
// its state, so the builders leave that alone.
FieldEdit* textField(QWidget* page, const char* name, const QString& caption, QRect rect);
DigitEdit* digitField(QWidget* page, const char* name, int positions, const QString& caption,
                      QRect rect);
// Places a combo box the page made; it starts in list style with no item chosen.
void placeCombo(ModeCombo* box, const char* name, const QString& caption, QRect rect);
QPushButton* button(QWidget* page, const char* name, const QString& caption, QRect rect);
// A view of `model`, which the page keeps as its list.
ListGrid* listGrid(QWidget* page, const char* name, QAbstractItemModel* model, int columnWidth,
                   QRect rect);
ReadOnlyMemo* memo(QWidget* page, const char* name, QRect rect);

// Sets the order in which Tab moves through the controls of `page` named in `names`.
void setTabOrder(QWidget* page, std::initializer_list<const char*> names);

// `font` at another size, bold or not.
QFont sized(QFont font, int points, bool bold);

// The program's font, on screen and in the report: Liberation Sans on Linux and Arial on
// Windows, which share their metrics, so that every text takes the same room on both; DejaVu
// Sans where neither is at hand.
QFont programFont();

} // namespace layout
