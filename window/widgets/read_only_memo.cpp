#include "window/widgets/read_only_memo.h"

#include "window/widgets/long_text.h"

#include <QTextBlock>
#include <QTextCursor>

ReadOnlyMemo::ReadOnlyMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The program replaces text that the user cannot change; there is nothing to undo.
    setUndoRedoEnabled(false);
}

QStringList ReadOnlyMemo::lines() const
{
    const QString text = toPlainText();
    return text.isEmpty() && document()->blockCount() <= 1 ? QStringList()
                                                           : text.split(QLatin1Char('\n'));
}

void ReadOnlyMemo::setLines(const QStringList& lines)
{
    setText(lines.join(QLatin1Char('\n')));
}

void ReadOnlyMemo::setText(const QString& text)
{
    // Most texts have no line too long to show, and are set as they are.
    qsizetype start = 0;
    bool cut = false;
    while (start <= text.size() && !cut) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        cut = end - start > kLongestShownLine;
        start = end + 1;
    }
    if (!cut) {
        setPlainText(text);
        return;
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = shownPartOf(line, kLongestShownLine);
    setPlainText(lines.join(QLatin1Char('\n')));
}

void ReadOnlyMemo::setLine(int index, const QString& text)
{
    QTextCursor cursor(document()->findBlockByNumber(index));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(shownPartOf(text, kLongestShownLine));
}
