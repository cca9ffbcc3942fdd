/*
 * Turns typed text into a row filter for a list and moves the focus between field and list by
 * keyboard. Each text change builds a search, which the row predicate handed to the list carries
 * with it. When the list drops its filter, its signal comes back here and empties the field with
 * signals blocked, so that this does not set off another filter call.
 */
#include "window/widgets/search_field.h"

#include "window/widgets/text_convert.h"

#include <QLineEdit>
#include <QShortcut>
#include <QSignalBlocker>

#include <memory>

QLineEdit* searchField(QWidget* page, const char* name, QRect rect)
{
    auto* field = new QLineEdit(page);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(rect);
    field->setPlaceholderText(QStringLiteral("Найти…"));
    field->setAccessibleName(QStringLiteral("Найти в списке"));
    field->setClearButtonEnabled(true);
    auto* find = new QShortcut(QKeySequence::Find, page);
    // Works while the focus is on the page or inside it, so several pages of one window can each
    // have their own Ctrl+F.
    find->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(find, &QShortcut::activated, field, [field] {
        if (!field->isEnabled())
            return;
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    });
    auto* clear = new QShortcut(QKeySequence(Qt::Key_Escape), field);
    clear->setContext(Qt::WidgetShortcut);
    QObject::connect(clear, &QShortcut::activated, field, &QLineEdit::clear);
    return field;
}

void narrowAsTyped(QLineEdit* field, ListGrid* list, RowSearch holds, ListGrid::Label label)
{
    QObject::connect(field, &QLineEdit::textChanged, list, [=](const QString& typed) {
        // Copies of the predicate share this one search, which lives as long as the last of them.
        auto search = std::make_shared<const TextSearch>(fromQ(typed));
        if (search->isEmpty())
            return list->filter({});
        list->filter([holds, search](int row) { return holds(row, *search); }, label);
    });
    QObject::connect(list, &ListGrid::filterCleared, field, [field] {
        const QSignalBlocker quiet(field);
        field->clear();
    });
    // Down goes from the field into the list, Up from the list's first row back.
    auto* down = new QShortcut(QKeySequence(Qt::Key_Down), field);
    down->setContext(Qt::WidgetShortcut);
    QObject::connect(down, &QShortcut::activated, list, [list] { list->setFocus(); });
    QObject::connect(list, &ListGrid::upFromTheTop, field, [field] {
        if (field->isEnabled())
            field->setFocus();
    });
}
