#include "window/widgets/undo_notice.h"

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
    m_undoButton->setAutoDefault(false);
    row->addWidget(m_text, 1);
    row->addWidget(m_undoButton);
    hide();
    connect(m_undoButton, &QPushButton::clicked, this, [this] {
        const std::function<void()> undo = std::move(m_undo);
        withdraw();
        if (undo)
            undo();
    });
}

void UndoNotice::offer(const QString& text, std::function<void()> undo)
{
    m_undo = std::move(undo);
    showText(text);
    m_undoButton->show();
}

void UndoNotice::tell(const QString& text)
{
    m_undo = nullptr;
    showText(text);
    m_undoButton->hide();
}

void UndoNotice::showText(const QString& text)
{
    // Any other button of the page pressed from now on is the next action, which ends the notice.
    for (QAbstractButton* button : parentWidget()->findChildren<QAbstractButton*>()) {
        if (button != m_undoButton)
            connect(button, &QAbstractButton::pressed, this, &UndoNotice::withdraw,
                    Qt::UniqueConnection);
    }
    m_text->setText(text);
    show();
}

void UndoNotice::withdraw()
{
    m_undo = nullptr;
    hide();
}
