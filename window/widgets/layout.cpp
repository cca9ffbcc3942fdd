/*
 * Builds the controls of a page at fixed places. Each builder passes its new widget, a child of
 * the page, through one helper that sets object name and geometry, then adds what its kind needs;
 * fields and lists also get a palette that stays legible when disabled. The object names are what
 * the tab order is later set by, so the controls have to exist before that.
 */
#include "window/widgets/layout.h"

#include "window/widgets/field_edit.h"
#include "window/widgets/list_grid.h"
#include "window/widgets/mode_combo.h"
#include "window/widgets/read_only_memo.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace layout {

namespace {

template <typename T> T* place(T* widget, const char* name, QRect rect)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

// A field is disabled while its value is only shown, and its value must still read well: it
// is drawn in the colours of an editable field's text.
void keepReadableWhenDisabled(QWidget* field)
{
    // Works on a copy, which takes effect only when set back at the end. The colours are read now,
    // so a later change of the field's active colours is not carried over.
    QPalette palette = field->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    // The selected row of a disabled list keeps its grey mark, with the text on it as dark.
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::Text));
    field->setPalette(palette);
}

} // namespace

// Only the top left corner of `rect` counts: given 50 by 13 at (10, 20) and a text that needs 80
// by 15, the label ends up 80 by 15, still at (10, 20).
QLabel* label(QWidget* page, const char* name, const QString& text, QRect rect)
{
    QLabel* l = place(new QLabel(text, page), name, rect);
    l->adjustSize();
    l->move(rect.topLeft());
    return l;
}

QLabel* fixedLabel(QWidget* page, const char* name, const QString& text, QRect rect,
                   Qt::Alignment alignment)
{
    QLabel* l = place(new QLabel(text, page), name, rect);
    l->setWordWrap(true);
    l->setAlignment(alignment | Qt::AlignTop);
    return l;
}

void frame(QWidget* page, const char* name, FrameKind kind, QRect rect)
{
    auto* f = place(new QFrame(page), name, rect);
    switch (kind) {
    case FrameKind::Outline: f->setFrameStyle(QFrame::Box | QFrame::Sunken); break;
    case FrameKind::Box: {
        f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The lit edges of a sunken panel would be white on a page that is nearly white, so
        // the right and bottom edges would not show; they take the middle shade instead.
        QPalette palette = f->palette();
        palette.setColor(QPalette::Light, palette.color(QPalette::Mid));
        f->setPalette(palette);
        break;
    }
    case FrameKind::BottomLine:
        f->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        // bottom() is the last row inside the rectangle: with top 10 and height 20 it is 29, so
        // the line covers rows 28 and 29, flush with the lower edge.
        f->setGeometry(rect.left(), rect.bottom() - 1, rect.width(), 2);
        break;
    case FrameKind::LeftLine:
        f->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        f->setGeometry(rect.left(), rect.top(), 2, rect.height());
        break;
    }
    // A new child is stacked above its older siblings; lowered, the frame neither covers controls
    // built before it nor takes their clicks.
    f->lower();
}

FieldEdit* textField(QWidget* page, const char* name, const QString& caption, QRect rect)
{
    auto* edit = place(new FieldEdit(page), name, rect);
    edit->setAccessibleName(caption);
    keepReadableWhenDisabled(edit);
    return edit;
}

DigitEdit* digitField(QWidget* page, const char* name, int positions, const QString& caption,
                      QRect rect)
{
    auto* edit = place(new DigitEdit(positions, page), name, rect);
    edit->setAccessibleName(caption);
    keepReadableWhenDisabled(edit);
    return edit;
}

void placeCombo(ModeCombo* box, const char* name, const QString& caption, QRect rect)
{
    place(box, name, rect);
    box->setAccessibleName(caption);
    keepReadableWhenDisabled(box);
}

QPushButton* button(QWidget* page, const char* name, const QString& caption, QRect rect)
{
    auto* b = place(new QPushButton(caption, page), name, rect);
    // In a dialog, an auto-default button could be pressed by Enter typed in another control.
    b->setAutoDefault(false);
    return b;
}

ListGrid* listGrid(QWidget* page, const char* name, QAbstractItemModel* model, int columnWidth,
                   QRect rect)
{
    auto* view = place(new ListGrid(columnWidth, page), name, rect);
    keepReadableWhenDisabled(view);
    // Makes the view's filter over `model` and selects row 0. If there is such a row, selectCell
    // is emitted here, before the caller has the view to connect to.
    view->setModel(model);
    return view;
}

void setTabOrder(QWidget* page, std::initializer_list<const char*> names)
{
    // Links neighbours in pairs: a, b, c gives a to b, then b to c. The first name only starts the
    // chain. Each name must belong to a control already built somewhere under `page`.
    QWidget* previous = nullptr;
    for (const char* name : names) {
        auto* control = page->findChild<QWidget*>(QString::fromLatin1(name));
        Q_ASSERT(control);
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

ReadOnlyMemo* memo(QWidget* page, const char* name, QRect rect)
{
    return place(new ReadOnlyMemo(page), name, rect);
}

QFont sized(QFont font, int points, bool bold)
{
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QFont programFont()
{
    // Starts from the application's default font, so size and weight come from there; the families
    // are tried in the order listed.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    return font;
}

} // namespace layout
