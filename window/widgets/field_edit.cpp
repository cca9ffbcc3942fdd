/*
 * Line edits for stored values: a general one that shows an over-long value only in part and locks
 * it, and one for numbers of a fixed count of positions, padded with blanks. The number field
 * holds its text without the trailing blanks, and value() adds them back. Typed keys are checked
 * before the base class sees them, while the paste key, the menu's paste and the middle button all
 * go through pasteNumber, so a refusal is explained in a tool tip. DigitValidator stands behind
 * these checks and trims the text after an edit.
 */
#include "window/widgets/field_edit.h"

#include "window/widgets/long_text.h"
#include "window/widgets/single_line.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <QValidator>

#include <optional>

namespace {

bool isDigit(QChar ch)
{
    // Only ASCII digits count: QChar::isDigit would also take the digits of other scripts.
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

// The position right after the last digit of `shown`, where the digits go on.
int firstFreePosition(const QString& shown)
{
    // Blanks between digits are kept: "12 4  " gives 4, and text without digits gives 0.
    int free = static_cast<int>(shown.size());
    while (free > 0 && !isDigit(shown.at(free - 1)))
        --free;
    return free;
}

// What people write between the groups of a number: blanks of any kind, hyphens and dashes,
// dots.
bool separatesDigits(QChar ch)
{
    const char16_t code = ch.unicode();
    // isSpace also covers no-break spaces, tabs and line breaks; the codes are the Unicode hyphens
    // up to the en dash, and the minus sign.
    return ch.isSpace() || ch == QLatin1Char('-') || ch == QLatin1Char('.') ||
           (code >= 0x2010 && code <= 0x2013) || code == 0x2212;
}

// The digits of a pasted number; nothing when it holds anything but digits and separators.
std::optional<QString> digitsOf(const QString& pasted)
{
    // "12-34 56" gives "123456" and "12/34" gives nothing. Text of separators alone gives an empty
    // string, which is not a refusal: pasteNumber then does nothing.
    QString digits;
    for (const QChar ch : pasted) {
        if (isDigit(ch))
            digits += ch;
        else if (!separatesDigits(ch))
            return std::nullopt;
    }
    return digits;
}

// Takes text of digits and blanks that fits N positions. Trailing blanks are dropped from the
// text, as the value adds them back, so that a digit typed after them still has its room.
class DigitValidator : public QValidator {
public:
    DigitValidator(int positions, QObject* parent) : QValidator(parent), m_positions(positions) {}
    State validate(QString& input, int& position) const override
    {
        for (const QChar ch : input) {
            if (!isDigit(ch) && ch != QLatin1Char(' '))
                return Invalid;
        }
        int end = static_cast<int>(input.size());
        while (end > 0 && input.at(end - 1) == QLatin1Char(' '))
            --end;
        // The length is measured without the trailing blanks: with 4 positions, "12" and three
        // blanks passes as "12", while "12  5" is refused.
        if (end > m_positions)
            return Invalid;
        input.truncate(end);
        // The cursor may have stood in the blanks just cut off, so it is brought back inside the
        // text.
        position = qMin(position, end);
        return Acceptable;
    }

private:
    int m_positions;
};

// "не больше 1 цифры", "не больше 12 цифр".
QString atMostDigits(int count)
{
    // Russian takes the singular after 1, 21 or 101, but not after 11 or 111.
    const bool one = count % 10 == 1 && count % 100 != 11;
    return QStringLiteral("не больше %1 %2")
        .arg(count)
        .arg(one ? QStringLiteral("цифры") : QStringLiteral("цифр"));
}

} // namespace

// The text may carry the shortcut after a tab, so only the part before it is compared.
bool isPasteAction(const QAction* action)
{
    // The standard menu names its actions by their texts alone, translated as here.
    return action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
}

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent)
{
    makeSingleLine(this);
}

void FieldEdit::focusInEvent(QFocusEvent* event)
{
    // The base class selects the whole text when focus comes by Tab, and the next key would then
    // replace the value. The cursor is read first because selecting moves it.
    const int cursor = cursorPosition();
    QLineEdit::focusInEvent(event);
    if (hasSelectedText()) {
        deselect();
        setCursorPosition(cursor);
    }
}

DigitEdit::DigitEdit(int positions, QWidget* parent) : FieldEdit(parent), m_positions(positions)
{
    setValidator(new DigitValidator(positions, this));
    setValue(QString());
    // A drop would bypass the notices; a paste says what it does.
    setAcceptDrops(false);
}

QString DigitEdit::value() const
{
    // Exactly m_positions characters come back: with 5 positions, "12" is returned with three
    // blanks after it, and an empty field as five blanks.
    return text().leftJustified(m_positions, QLatin1Char(' '), true);
}

void FieldEdit::setValue(const QString& value)
{
    // The whole value is kept in m_tooLong while the field shows a part of it, and read-only keeps
    // that part from being edited. Each call decides this anew, so a shorter value set later
    // unlocks the field.
    const bool tooLong = isTooLongToEdit(value);
    m_tooLong = tooLong ? std::optional<QString>(value) : std::nullopt;
    setReadOnly(tooLong);
    setToolTip(tooLong ? QStringLiteral("Значение длиной %1 знаков показано не полностью и "
                                        "изменить его здесь нельзя; оно сохраняется целиком.")
                             .arg(value.size())
                       : QString());
    showStoredText(this, shownPartOf(value, kLongestEditableValue));
}

void DigitEdit::setValue(const QString& value)
{
    // Each digit keeps its position and any other character becomes a blank: with 5 positions,
    // "1a3" is shown as "1 3". Characters past the last position are dropped.
    QString fitted(m_positions, QLatin1Char(' '));
    for (int i = 0; i < m_positions && i < value.size(); ++i) {
        if (isDigit(value.at(i)))
            fitted[i] = value.at(i);
    }
    fitted.truncate(firstFreePosition(fitted));
    // setText would move the cursor and clear the undo history, so an unchanged text is left
    // alone.
    if (text() != fitted)
        setText(fitted);
}

int DigitEdit::usedPositions() const
{
    return firstFreePosition(text());
}

void DigitEdit::keepCursorOnDigits()
{
    // A selection is left as it is, since setting the cursor would drop it.
    if (!hasSelectedText() && cursorPosition() > usedPositions())
        setCursorPosition(usedPositions());
}

void DigitEdit::showNotice(const QString& text)
{
    QToolTip::showText(mapToGlobal(QPoint(0, height())), text, this);
}

void DigitEdit::pasteNumber(const QString& pasted)
{
    if (isReadOnly())
        return;
    const QString field = accessibleName();
    const std::optional<QString> digits = digitsOf(pasted);
    if (!digits) {
        showNotice(QStringLiteral("Вставка отменена: в поле «%1» можно вставить только число — "
                                  "цифры, между которыми могут стоять пробелы, дефисы или точки.")
                       .arg(field));
        return;
    }
    if (digits->isEmpty())
        return;
    // The digits go in at the cursor, or in place of the selection, and never after blanks past
    // the last digit.
    const int selected = hasSelectedText() ? static_cast<int>(selectionLength()) : 0;
    // Selected characters are counted as already gone: with 10 positions, 8 in use and 3 of them
    // selected, used is 5 and room is 5.
    const int used = usedPositions() - selected;
    const int start = qMin(hasSelectedText() ? selectionStart() : cursorPosition(), used);
    const int room = m_positions - used;
    const int count = static_cast<int>(digits->size());
    // The check comes before anything is deleted, so a refused paste leaves both text and
    // selection intact. When nothing else would remain in the field, the notice names its full
    // size, otherwise the room left.
    if (count > room) {
        showNotice(room == m_positions
                       ? QStringLiteral("Вставка отменена: в поле «%1» %2, а во вставленном "
                                        "числе их %3.")
                             .arg(field, atMostDigits(m_positions))
                             .arg(count)
                       : QStringLiteral("Вставка отменена: в поле «%1» помещается ещё %2, а во "
                                        "вставленном числе их %3.")
                             .arg(field, atMostDigits(room))
                             .arg(count));
        return;
    }
    // Deletion must come first: setting the cursor clears the selection, and the old digits would
    // then stay.
    if (hasSelectedText())
        del();
    setCursorPosition(start);
    insert(*digits);
}

void DigitEdit::mousePressEvent(QMouseEvent* event)
{
    FieldEdit::mousePressEvent(event);
    keepCursorOnDigits();
}

void DigitEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selected text where the system has such a selection.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        // This paste goes in at the cursor; with a selection left, pasteNumber would replace it.
        deselect();
        pasteNumber(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    FieldEdit::mouseReleaseEvent(event);
}

void DigitEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteNumber(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Backspace and the arrows give no printable character, and combinations with Ctrl, Alt or
    // Meta are commands, so these go on to the base class. A typed blank is refused as a
    // non-digit, though the validator accepts blanks within a stored value.
    if (!isReadOnly() && !command && typed.size() == 1 && typed.at(0).isPrint()) {
        if (!isDigit(typed.at(0))) {
            showNotice(
                QStringLiteral("В поле «%1» можно вводить только цифры.").arg(accessibleName()));
            event->accept();
            return;
        }
        keepCursorOnDigits();
        // With a selection a full field still takes the digit, which replaces the selected text.
        if (!hasSelectedText() && usedPositions() >= m_positions) {
            showNotice(
                QStringLiteral("В поле «%1» %2.").arg(accessibleName(), atMostDigits(m_positions)));
            event->accept();
            return;
        }
    }
    FieldEdit::keyPressEvent(event);
}

void DigitEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup returns at once, so the menu has to outlive this call and deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (isPasteAction(action)) {
            // The field's own paste is cut off first, otherwise it would run beside pasteNumber
            // and insert the text without its checks.
            action->disconnect();
            connect(action, &QAction::triggered, this,
                    [this] { pasteNumber(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->popup(event->globalPos());
}
