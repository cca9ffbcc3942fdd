#include "window/widgets/completion_list.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace {

constexpr int kMostRowsShown = 7;

} // namespace

CompletionList::CompletionList(QLineEdit* field)
    : QObject(field), m_field(field), m_list(new QListWidget(field))
{
    // A tool tip window is shown without taking the focus and without grabbing the mouse;
    // the field keeps the focus and the keys while the list is open.
    m_list->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    m_list->setAttribute(Qt::WA_ShowWithoutActivating);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->viewport()->setFocusPolicy(Qt::NoFocus);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setUniformItemSizes(true);
    m_list->setObjectName(field->objectName() + QStringLiteral("Completions"));
    connect(m_list, &QListWidget::itemClicked, this, &CompletionList::take);
    connect(field, &QLineEdit::textEdited, this, &CompletionList::offerFor);
    field->installEventFilter(this);
}

void CompletionList::setTexts(const QStringList& texts)
{
    m_texts = texts;
    close();
}

bool CompletionList::isOpen() const
{
    return m_list->isVisible();
}

void CompletionList::close()
{
    m_list->hide();
}

void CompletionList::offerFor(const QString& typed)
{
    m_list->clear();
    if (!typed.isEmpty()) {
        for (const QString& text : m_texts)
            if (text.startsWith(typed, Qt::CaseInsensitive))
                m_list->addItem(text);
    }
    if (m_list->count() == 0 || !m_field->hasFocus()) {
        close();
        return;
    }
    m_list->setCurrentRow(-1);
    m_list->setFont(m_field->font()); // a window of its own takes no font from the page
    const int rows = std::min(m_list->count(), kMostRowsShown);
    const int frame = 2 * m_list->frameWidth();
    m_list->setGeometry(QRect(m_field->mapToGlobal(QPoint(0, m_field->height())),
                              QSize(m_field->width(), rows * m_list->sizeHintForRow(0) + frame)));
    // The window the field stands in now; installing the filter again changes nothing.
    m_field->window()->installEventFilter(this);
    m_list->show();
}

void CompletionList::take(QListWidgetItem* item)
{
    close();
    // Set as if typed: the text passes the field's validator and the cursor ends after it.
    m_field->setText(item->text());
}

void CompletionList::moveHighlight(int step)
{
    const int row = m_list->currentRow() + step;
    m_list->setCurrentRow(std::clamp(row, -1, m_list->count() - 1));
}

bool CompletionList::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Down: moveHighlight(1); return true;
    case Qt::Key_Up: moveHighlight(-1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is the list's while it is open: it takes the highlighted text, or closes the list.
        if (QListWidgetItem* highlighted = m_list->currentItem())
            take(highlighted);
        else
            close();
        return true;
    case Qt::Key_Escape: close(); return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: close(); return false;
    default: return false;
    }
}

bool CompletionList::eventFilter(QObject* watched, QEvent* event)
{
    if (!isOpen())
        return false;
    if (watched == m_field) {
        switch (event->type()) {
        case QEvent::KeyPress: return handleKey(static_cast<QKeyEvent*>(event)->key());
        case QEvent::ShortcutOverride: {
            // Escape is the list's while it is open, whatever shortcut the window has for it.
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape) {
                key->accept();
                return true;
            }
            return false;
        }
        case QEvent::FocusOut:
        case QEvent::Hide:
        case QEvent::EnabledChange: close(); return false;
        default: return false;
        }
    }
    // The list stands under the field on the screen: it closes when the window moves away.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::WindowDeactivate: close(); break;
    default: break;
    }
    return false;
}
