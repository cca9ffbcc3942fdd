/*
 * Shows one line with two possible contents: a told message, which comes first, or the newest
 * entry of a stack of undo actions. Every change of state ends in refresh, which alone decides
 * what is visible after construction. Being unavailable hides the offers but keeps them, and does
 * not hide a told message.
 */
#include "window/widgets/undo_notice.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

UndoNotice::UndoNotice(QWidget* page, const char* pageName, QRect rect) : QFrame(page)
{
    const QString name = QString::fromLatin1(pageName);
    setObjectName(QStringLiteral("pnUndo") + name);
    setFrameShape(QFrame::StyledPanel);
    setGeometry(rect);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 2, 0);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lUndo") + name);
    m_undoButton = new QPushButton(QStringLiteral("Вернуть"), this);
    m_undoButton->setObjectName(QStringLiteral("bUndo") + name);
    // Keeps Enter in a dialog from pressing this button just because it has the focus.
    m_undoButton->setAutoDefault(false);
    row->addWidget(m_text, 1);
    row->addWidget(m_undoButton);
    hide();
    connect(m_undoButton, &QPushButton::clicked, this, &UndoNotice::bringBackNewest);
}

void UndoNotice::forgetTold()
{
    m_told.clear();
    refresh();
}

void UndoNotice::offer(const QString& text, std::function<void()> undo)
{
    m_waysBack.push_back({text, std::move(undo)});
    refresh();
}

void UndoNotice::tell(const QString& text)
{
    // What was told goes with the next button of the page pressed.
    for (QAbstractButton* button : parentWidget()->findChildren<QAbstractButton*>()) {
        // The buttons are looked up at each call, so ones added since are included; the unique
        // connection keeps repeated calls from stacking.
        if (button != m_undoButton)
            connect(button, &QAbstractButton::pressed, this, &UndoNotice::forgetTold,
                    Qt::UniqueConnection);
    }
    m_told = text;
    refresh();
}

void UndoNotice::setAvailable(bool available)
{
    m_available = available;
    refresh();
}

void UndoNotice::bringBackNewest()
{
    if (m_waysBack.empty())
        return;
    // Taken off the stack before it runs, because the action may itself call offer and change the
    // vector.
    const std::function<void()> undo = std::move(m_waysBack.back().undo);
    m_waysBack.pop_back();
    refresh();
    if (undo)
        undo();
}

void UndoNotice::refresh()
{
    const bool offers = m_available && !m_waysBack.empty();
    if (m_told.isEmpty() && !offers) {
        hide();
        return;
    }
    if (!m_told.isEmpty()) {
        m_text->setText(m_told);
    } else {
        const int left = static_cast<int>(m_waysBack.size());
        // With three ways back left, the newest text is followed by "Можно вернуть: 3."; with one,
        // it stands alone.
        m_text->setText(
            left > 1 ? QStringLiteral("%1 Можно вернуть: %2.").arg(m_waysBack.back().text).arg(left)
                     : m_waysBack.back().text);
    }
    m_undoButton->setVisible(m_told.isEmpty());
    show();
}
