#pragma once

#include <QFrame>

#include <functional>

class QLabel;
class QPushButton;

// What the notice says after "Отменить" gave up an entry that had changes.
inline const QString kEntryCancelled = QStringLiteral("Ввод отменен.");
// What the notice says after "Удалить".
inline const QString kEntryDeleted = QStringLiteral("Отход удален.");

// A quiet line on a page that says what was just undone or removed, with the button "Вернуть"
// that brings it back. It stays until "Вернуть" is pressed or the next button of the page is.
class UndoNotice : public QFrame {
    Q_OBJECT
public:
    // A hidden notice on `page` at `rect`. Its frame, text and button are named "pnUndo",
    // "lUndo" and "bUndo" followed by `pageName`, as the page's own controls end.
    UndoNotice(QWidget* page, const char* pageName, QRect rect);

    // Shows `text`; "Вернуть" then runs `undo` once.
    void offer(const QString& text, std::function<void()> undo);
    // Shows `text` alone, with no way back, until the next button of the page is pressed.
    void tell(const QString& text);
    // Takes the notice away, and with it the way back.
    void withdraw();

private:
    void showText(const QString& text);

    QLabel* m_text;
    QPushButton* m_undoButton;
    std::function<void()> m_undo;
};
