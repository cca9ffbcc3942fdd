#include "core/workfile/text_search.h"

#include "core/workfile/cp1251.h"
#include "core/workfile/text.h"

#include <array>

namespace {

// The small letter of a capital Cyrillic letter given in UTF-8; empty for anything else.
std::string smallCyrillicLetter(const std::string& character)
{
    if (character.size() != 2)
        return {};
    const auto lead = static_cast<unsigned char>(character[0]);
    const auto trail = static_cast<unsigned char>(character[1]);
    if ((lead & 0xE0) != 0xC0 || (trail & 0xC0) != 0x80)
        return {};
    char32_t code = static_cast<char32_t>(((lead & 0x1F) << 6) | (trail & 0x3F));
    if (code >= 0x0410 && code <= 0x042F) // А to Я
        code += 0x20;
    else if (code >= 0x0400 && code <= 0x040F) // Ѐ to Џ
        code += 0x50;
    else if (code >= 0x0460 && code <= 0x04FF && code % 2 == 0) // Ґ and the other pairs
        code += 1;
    else
        return {};
    return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

// Each Windows-1251 byte as a search compares it: every capital letter its small one, and "ё"
// and "Ё" as "е". The letters are found from the characters the bytes stand for, so that the
// table follows the code page.
std::array<unsigned char, 256> makeFoldTable()
{
    std::array<unsigned char, 256> fold{};
    for (int b = 0; b < 256; ++b)
        fold[static_cast<size_t>(b)] = static_cast<unsigned char>(b);
    for (int b = 0; b < 256; ++b) {
        const std::string character = cp1251::decode(std::string(1, static_cast<char>(b)));
        std::string small;
        if (character.size() == 1 && character[0] >= 'A' && character[0] <= 'Z')
            small = std::string(1, static_cast<char>(character[0] - 'A' + 'a'));
        else if (character == "Ё" || character == "ё")
            small = "е";
        else
            small = smallCyrillicLetter(character);
        if (small.empty())
            continue;
        if (const std::optional<std::string> folded = cp1251::encode(small);
            folded && folded->size() == 1)
            fold[static_cast<size_t>(b)] = static_cast<unsigned char>((*folded)[0]);
    }
    return fold;
}

const std::array<unsigned char, 256>& foldTable()
{
    static const std::array<unsigned char, 256> table = makeFoldTable();
    return table;
}

} // namespace

TextSearch::TextSearch(std::string_view typed)
{
    m_folded = cp1251::encode(trimBlanks(typed));
    if (!m_folded)
        return;
    const auto& fold = foldTable();
    for (char& ch : *m_folded)
        ch = static_cast<char>(fold[static_cast<unsigned char>(ch)]);
}

bool TextSearch::foundIn(std::string_view cp1251) const
{
    if (!m_folded)
        return false;
    const std::string& wanted = *m_folded;
    if (wanted.empty())
        return true;
    if (cp1251.size() < wanted.size())
        return false;
    const auto& fold = foldTable();
    const auto first = static_cast<unsigned char>(wanted[0]);
    const size_t last = cp1251.size() - wanted.size();
    for (size_t at = 0; at <= last; ++at) {
        if (fold[static_cast<unsigned char>(cp1251[at])] != first)
            continue;
        size_t same = 1;
        while (same < wanted.size() && fold[static_cast<unsigned char>(cp1251[at + same])] ==
                                           static_cast<unsigned char>(wanted[same]))
            ++same;
        if (same == wanted.size())
            return true;
    }
    return false;
}
