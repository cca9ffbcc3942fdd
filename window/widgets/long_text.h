#pragma once

#include <QString>

// Laying out a line of text takes time in proportion to its length at every paint, so a text
// far longer than any real value, which only a file made by hand can hold, is shown cut short,
// with "…", and kept whole wherever it is saved from.

// The longest value a field shows and lets the user change.
inline constexpr int kLongestEditableValue = 50000;
// The longest line a read-only memo shows whole.
inline constexpr int kLongestShownLine = 10000;

inline bool isTooLongToEdit(const QString& value)
{
    return value.size() > kLongestEditableValue;
}

// `text`, or its first `longest` characters and "…".
inline QString shownPartOf(const QString& text, int longest)
{
    return text.size() > longest ? text.left(longest) + QChar(0x2026) : text;
}
