#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the user typed into a search field, looked for in the Windows-1251 bytes of the working
// files as they are, the case of letters and the difference of "ё" and "е" aside. The text
// looked in is never copied or converted, so that a search costs one pass over it whatever its
// length.
class TextSearch {
public:
    // `typed` is UTF-8; its blanks at both ends do not count. A text Windows-1251 cannot hold
    // is found nowhere.
    explicit TextSearch(std::string_view typed);

    // Whether nothing is looked for: every text holds it.
    bool isEmpty() const { return m_folded && m_folded->empty(); }
    bool foundIn(std::string_view cp1251) const;

private:
    std::optional<std::string> m_folded;
};
