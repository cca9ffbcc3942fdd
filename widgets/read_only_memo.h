#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// A read-only multi-line text the user can scroll, select and copy, kept as a list of lines.
class ReadOnlyMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReadOnlyMemo(QWidget* parent);

    const QStringList& lines() const { return m_lines; }
    void setLines(const QStringList& lines);
    // Replaces the line at `index`, which must exist.
    void setLine(int index, const QString& text);

private:
    QStringList m_lines;
};
