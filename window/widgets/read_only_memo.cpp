#include "window/widgets/read_only_memo.h"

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
    setPlainText(lines.join(QLatin1Char('\n')));
}

void ReadOnlyMemo::setLine(int index, const QString& text)
{
    QTextCursor cursor(document()->findBlockByNumber(index));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}
