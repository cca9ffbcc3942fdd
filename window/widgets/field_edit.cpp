#include "window/widgets/field_edit.h"

#include "window/widgets/long_text.h"
#include "window/widgets/single_line.h"

#include <QFocusEvent>

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent)
{
    makeSingleLine(this);
}

void FieldEdit::focusInEvent(QFocusEvent* event)
{
    const int cursor = cursorPosition();
    QLineEdit::focusInEvent(event);
    if (inputMask().isEmpty() && hasSelectedText()) {
        deselect();
        setCursorPosition(cursor);
    }
}

DigitEdit::DigitEdit(int positions, QWidget* parent) : FieldEdit(parent), m_positions(positions)
{
    setInputMask(QString(positions, QLatin1Char('0')) + QStringLiteral("; "));
    setValue(QString());
}

QString DigitEdit::value() const
{
    return displayText().leftJustified(m_positions, QLatin1Char(' '), true);
}

void FieldEdit::setValue(const QString& value)
{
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
    QString fitted(m_positions, QLatin1Char(' '));
    for (int i = 0; i < m_positions && i < value.size(); ++i) {
        const QChar ch = value.at(i);
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            fitted[i] = ch;
    }
    if (displayText() != fitted)
        setText(fitted);
}
