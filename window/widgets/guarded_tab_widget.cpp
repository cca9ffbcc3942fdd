#include "window/widgets/guarded_tab_widget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabBar>

namespace {

// Lets QTabBar work out which tab an input event chooses without switching to it, then asks
// the guard before the switch really happens.
class GuardedTabBar : public QTabBar {
public:
    GuardedTabBar(std::function<bool(int, int)> mayChange, QWidget* parent)
        : QTabBar(parent), m_mayChange(std::move(mayChange))
    {
    }

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::Shortcut: break;
        default: return QTabBar::event(event);
        }
        const int before = currentIndex();
        bool handled = false;
        {
            const QSignalBlocker blocker(this);
            handled = QTabBar::event(event);
        }
        const int chosen = currentIndex();
        if (chosen != before) {
            {
                const QSignalBlocker blocker(this);
                setCurrentIndex(before);
            }
            if (m_mayChange(before, chosen))
                setCurrentIndex(chosen);
        }
        return handled;
    }

    // Tabs drawn as push buttons, the current one pressed in.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionButton button;
            button.initFrom(this);
            button.rect = tabRect(i).adjusted(1, 1, -1, -1);
            button.text = tabText(i);
            if (i == currentIndex()) {
                button.state |= QStyle::State_Sunken | QStyle::State_On;
                if (!hasFocus())
                    button.state &= ~QStyle::State_HasFocus;
            } else {
                button.state &= ~QStyle::State_HasFocus;
            }
            painter.drawControl(QStyle::CE_PushButton, button);
        }
    }

    // Compact enough for all six captions to stand in one row.
    QSize tabSizeHint(int index) const override
    {
        const QSize text = fontMetrics().size(Qt::TextSingleLine, tabText(index));
        return {text.width() + 18, text.height() + 10};
    }

private:
    std::function<bool(int, int)> m_mayChange;
};

} // namespace

GuardedTabWidget::GuardedTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new GuardedTabBar([this](int from, int to) { return mayChange(from, to); }, this));
    // Pages added while the window is still being built are not "shown" to anyone.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (isVisible())
            emit pageShown(index);
    });
    // Page keys are caught before any control of the window sees them, whichever key code and
    // modifiers the platform sends for them.
    QCoreApplication::instance()->installEventFilter(this);
}

int GuardedTabWidget::pageStep(const QKeyEvent* key)
{
    if (!(key->modifiers() & Qt::ControlModifier))
        return 0;
    switch (key->key()) {
    case Qt::Key_Tab: return key->modifiers() & Qt::ShiftModifier ? -1 : 1;
    case Qt::Key_Backtab: return -1;
    case Qt::Key_PageDown: return 1;
    case Qt::Key_PageUp: return -1;
    default: return 0;
    }
}

bool GuardedTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    const bool shortcutCheck = event->type() == QEvent::ShortcutOverride;
    if (!shortcutCheck && event->type() != QEvent::KeyPress)
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    const int step = pageStep(static_cast<QKeyEvent*>(event));
    if (step == 0 || !target || (target != this && !isAncestorOf(target)))
        return false;
    if (shortcutCheck) {
        // Claims the key, so that it arrives as a key press instead of a shortcut.
        event->accept();
        return true;
    }
    if (count() > 0)
        requestPage((currentIndex() + step + count()) % count());
    return true;
}

void GuardedTabWidget::requestPage(int index)
{
    if (index != currentIndex() && mayChange(currentIndex(), index))
        setCurrentIndex(index);
}
