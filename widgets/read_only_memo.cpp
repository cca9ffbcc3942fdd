/*
 * Keeps the lines in m_lines and rebuilds the whole text from them on every change, so both stay
 * equal.
 */
#include "widgets/read_only_memo.h"

ReadOnlyMemo::ReadOnlyMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ReadOnlyMemo::setLines(const QStringList& lines)
{
    m_lines = lines;
    setPlainText(m_lines.join(QLatin1Char('\n')));
}

void ReadOnlyMemo::setLine(int index, const QString& text)
{
    // Not range-checked here; the caller must pass an existing index.
    m_lines[index] = text;
    setPlainText(m_lines.join(QLatin1Char('\n')));
}
