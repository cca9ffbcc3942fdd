#include "window/widgets/search_field.h"

#include <QAction>
#include <QLineEdit>
#include <QShortcut>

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

QString searchForm(const QString& text)
{
    return text.toCaseFolded().replace(QChar(u'ё'), QChar(u'е'));
}
