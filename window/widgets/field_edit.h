#pragma once

#include <QLineEdit>

#include <optional>

class QAction;

// A single-line field whose value is what the program stores, of any length a working file
// can hold. It never selects its whole text when it gets the focus. A stored value too long
// to show is shown cut short, cannot be changed here, and is kept whole.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget* parent);
    virtual QString value() const { return m_tooLong ? *m_tooLong : text(); }
    virtual void setValue(const QString& value);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::optional<QString> m_tooLong;
};

// A field of exactly N positions, each a digit or a blank; its value is always N characters,
// blanks kept wherever they stand.
//
// It edits as a number field: a digit typed among the digits is inserted and the rest move
// right, Backspace and Delete take a digit out and the rest close up. A click or a typed digit
// past the last digit entered lands right after it, so that the digits always continue where
// they stopped, never after blanks nobody typed. A stored value with blanks inside is shown as
// it is; its blanks close up only where the user deletes them. Nothing but digits can be typed:
// a blank, a letter, or a digit with no position left is refused with a notice at the field,
// so no keystroke is ever dropped without a word. A paste takes a number as people write it,
// with blanks, hyphens or dots between its groups, and puts in its digits alone; a paste that
// holds anything else, or more digits than the positions left, is refused with a notice.
// Nothing can be dropped into it.
class DigitEdit : public FieldEdit {
    Q_OBJECT
public:
    DigitEdit(int positions, QWidget* parent);
    int positions() const { return m_positions; }
    QString value() const override;
    // Text that does not fit is made to fit: other characters than digits become blanks,
    // positions past N are dropped, missing ones are blank.
    void setValue(const QString& value) override;

    // Puts the number `pasted` in at the cursor, as a paste does.
    void pasteNumber(const QString& pasted);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The cursor moved back to the first free position when it stands past it.
    void keepCursorOnDigits();
    // How many positions are taken: up to the last digit, blanks inside included.
    int usedPositions() const;
    void showNotice(const QString& text);

    int m_positions;
};

// Whether `action` is "Paste" of a field's standard context menu.
bool isPasteAction(const QAction* action);
