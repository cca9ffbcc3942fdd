/*
 * A tab widget that asks mayChange() before the user moves to another page. Clicks, keys and the
 * wheel on the tabs go through GuardedTabBar, which tries the event out silently, undoes the
 * switch and repeats it if allowed. The page shortcuts go through requestPage(), which asks the
 * same question. A direct call of setCurrentIndex() is not asked about.
 */
#include "widgets/guarded_tab_widget.h"

#include <QEvent>
#include <QShortcut>
#include <QSignalBlocker>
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
            // With signals blocked, the tab widget does not hear of the trial switch and keeps
            // showing the old page.
            const QSignalBlocker blocker(this);
            handled = QTabBar::event(event);
        }
        const int chosen = currentIndex();
        if (chosen != before) {
            {
                // The old tab is restored before the guard is asked, so that the bar and the page
                // agree while it decides, and a refusal needs no further step.
                const QSignalBlocker blocker(this);
                setCurrentIndex(before);
            }
            // This switch is made with signals on, and currentChanged is what makes the tab widget
            // show the page.
            if (m_mayChange(before, chosen))
                setCurrentIndex(chosen);
        }
        return handled;
    }

private:
    std::function<bool(int, int)> m_mayChange;
};

} // namespace

GuardedTabWidget::GuardedTabWidget(QWidget* parent) : QTabWidget(parent)
{
    // QTabWidget requires its tab bar to be set before any page is added.
    setTabBar(new GuardedTabBar([this](int from, int to) { return mayChange(from, to); }, this));
    // Pages added while the window is still being built are not "shown" to anyone.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (isVisible())
            emit pageShown(index);
    });
    // Steps wrap around at both ends. Adding count() keeps the left side of % from going negative:
    // with 3 pages, going back from page 0 gives (0 - 1 + 3) % 3 = 2.
    const auto step = [this](int delta) {
        if (count() > 0)
            requestPage((currentIndex() + delta + count()) % count());
    };
    // Qt reports Tab pressed with Shift as Key_Backtab, hence the different key in the second
    // entry.
    const struct {
        QKeySequence keys;
        int delta;
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& shortcut : shortcuts) {
        auto* sc = new QShortcut(shortcut.keys, this);
        // The shortcuts work while the focus is in this widget or one of its children, not across
        // the whole window.
        sc->setContext(Qt::WidgetWithChildrenShortcut);
        connect(sc, &QShortcut::activated, this, [step, delta = shortcut.delta] { step(delta); });
    }
}

void GuardedTabWidget::requestPage(int index)
{
    // Asking for the page already shown does nothing, and the guard is not consulted.
    if (index != currentIndex() && mayChange(currentIndex(), index))
        setCurrentIndex(index);
}
