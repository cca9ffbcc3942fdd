#pragma once

#include <QTabWidget>

#include <functional>

class QKeyEvent;

// A page control whose page change is asked first and can be refused before anything of the
// other page shows: by a click on a tab, by the keys of the tab bar, by the mouse wheel over
// it, and by the page keys (Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn, Ctrl+PgUp) wherever the focus
// is inside it. It reports every page that is shown.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // +1 or -1 for a key that moves to the next or previous page, else 0.
    static int pageStep(const QKeyEvent* key);
    bool mayChange(int from, int to) const { return !m_guard || m_guard(from, to); }
    ChangeGuard m_guard;
};
