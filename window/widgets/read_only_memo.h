#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// A read-only multi-line text the user can scroll, select and copy. The document is its only
// store of the text.
class ReadOnlyMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReadOnlyMemo(QWidget* parent);

    // The lines shown; none for an empty memo. A line too long to show is shown cut short.
    QStringList lines() const;
    void setLines(const QStringList& lines);
    // `text` as lines split at "\n".
    void setText(const QString& text);
    // Replaces the line at `index`, which must exist, leaving the others as they are.
    void setLine(int index, const QString& text);
};
