#pragma once

#include <QTabWidget>

#include <functional>

// A page control whose page change is asked first and can be refused before anything of the
// other page shows: by a click on a tab, by the keys of the tab bar, by the mouse wheel over
// it, and by the window-wide page shortcuts. It reports every page that is shown.
class GuardedTabWidget : public QTabWidget {
    Q_OBJECT
public:
    // Answers whether the page `from` may be left for `to`.
    using ChangeGuard = std::function<bool(int from, int to)>;

    explicit GuardedTabWidget(QWidget* parent);
    void setChangeGuard(ChangeGuard guard) { m_guard = std::move(guard); }

    // Moves to `index` if the guard allows it.
    void requestPage(int index);

signals:
    // A page came to the front by a change of page; hiding and showing the window again
    // (minimize and restore) is no page change.
    void pageShown(int index);

private:
    bool mayChange(int from, int to) const { return !m_guard || m_guard(from, to); }
    ChangeGuard m_guard;
};
