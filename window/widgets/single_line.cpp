#include "window/widgets/single_line.h"

#include "core/workfile/limits.h"

#include <QLineEdit>

namespace {

bool breaksLine(QChar ch)
{
    return ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QLatin1Char('\t');
}

} // namespace

QValidator::State SingleLineValidator::validate(QString& input, int& position) const
{
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar ch = input.at(i);
        // A line break written as CR LF is one break, and becomes one blank.
        const bool lineFeedAfterReturn =
            ch == QLatin1Char('\n') && i > 0 && input.at(i - 1) == QLatin1Char('\r');
        if (lineFeedAfterReturn)
            continue;
        if (breaksLine(ch))
            kept += QLatin1Char(' ');
        else if (ch.category() != QChar::Other_Control)
            kept += ch;
        else
            continue;
        if (i < position)
            ++keptBeforeCursor;
    }
    if (kept.size() != input.size() || kept != input) {
        input = kept;
        position = keptBeforeCursor;
    }
    return Acceptable;
}

QString singleLineText(QString text)
{
    int position = 0;
    SingleLineValidator(nullptr).validate(text, position);
    return text;
}

void makeSingleLine(QLineEdit* field)
{
    field->setMaxLength(kMaxFieldLength);
    field->setValidator(new SingleLineValidator(field));
}

void showStoredText(QLineEdit* field, const QString& text)
{
    // The validator would change a stored tab or a stray control character, and with it the
    // bytes an unchanged save writes; setting a text also clears the undo history, so undo
    // cannot bring the unchecked text back into an edit.
    const QValidator* validator = field->validator();
    field->setValidator(nullptr);
    if (field->text() != text) // laying out a long text again costs more than comparing it
        field->setText(text);
    field->setValidator(validator);
    field->setCursorPosition(0);
}
