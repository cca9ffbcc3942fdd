#include "window/widgets/search_field.h"

#include <QLineEdit>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {

// Text as a search compares it.
QString searchForm(const QString& text)
{
    return text.toCaseFolded().replace(QChar(u'ё'), QChar(u'е'));
}

} // namespace

QLineEdit* searchField(QWidget* page, const char* name, QRect rect)
{
    auto* field = new QLineEdit(page);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(rect);
    field->setPlaceholderText(QStringLiteral("Найти…"));
    field->setAccessibleName(QStringLiteral("Найти в списке"));
    field->setClearButtonEnabled(true);
    auto* find = new QShortcut(QKeySequence::Find, page);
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

void narrowAsTyped(QLineEdit* field, ListGrid* list, SearchedTexts texts, ListGrid::Label label)
{
    QObject::connect(field, &QLineEdit::textChanged, list, [=](const QString& typed) {
        const QString wanted = searchForm(typed.trimmed());
        if (wanted.isEmpty())
            return list->filter({});
        list->filter(
            [texts, wanted](int row) {
                const QStringList searched = texts(row);
                return std::any_of(searched.begin(), searched.end(), [&](const QString& text) {
                    return searchForm(text).contains(wanted);
                });
            },
            label);
    });
    QObject::connect(list, &ListGrid::filterCleared, field, [field] {
        const QSignalBlocker quiet(field);
        field->clear();
    });
}
