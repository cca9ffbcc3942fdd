#pragma once

#include <QFrame>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;

// What the notice says after "Отменить" gave up an entry that had changes.
inline const QString kEntryCancelled = QStringLiteral("Ввод отменен.");
// What the notice says after "Удалить".
inline const QString kEntryDeleted = QStringLiteral("Отход удален.");

// A quiet line on a page that says what was last undone or removed, with the button "Вернуть"
// that brings it back. Every cancel and deletion of the session on the page is kept, newest
// first: each press brings back the newest one left, and the line says how many are left. The
// line stands while the page is browsing and hides while an entry is open, so that nothing is
// brought back into an entry.
class UndoNotice : public QFrame {
    Q_OBJECT
public:
    // A hidden notice on `page` at `rect`. Its frame, text and button are named "pnUndo",
    // "lUndo" and "bUndo" followed by `pageName`, as the page's own controls end.
    UndoNotice(QWidget* page, const char* pageName, QRect rect);

    // Keeps `undo`, said by `text`, as the newest way back: "Вернуть" runs it once.
    void offer(const QString& text, std::function<void()> undo);
    // Shows `text` alone until the next button of the page is pressed; the ways back stay.
    void tell(const QString& text);
    // Whether the page is browsing, so that a way back may be offered.
    void setAvailable(bool available);

private:
    // Shows what there is to say now, or nothing.
    void refresh();
    void bringBackNewest();
    void forgetTold();

    struct WayBack {
        QString text;
        std::function<void()> undo;
    };
    QLabel* m_text;
    QPushButton* m_undoButton;
    std::vector<WayBack> m_waysBack;
    QString m_told;
    bool m_available = true;
};
