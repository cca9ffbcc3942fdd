/*
 * Trims, checks, parses and shortens text. trimmedView finds the bounds within the caller's bytes,
 * trimBlanks copies its result, and missingValues tests it for emptiness. The quoting functions
 * count characters, not bytes: quotedBytes decodes its Windows-1251 input to UTF-8 and leaves the
 * cut to quotedPart.
 */
#include "core/workfile/text.h"

#include "core/workfile/cp1251.h"

#include <algorithm>
#include <charconv>

std::string_view trimmedView(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    // The cast keeps bytes above 127, negative where char is signed, from counting as blanks.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(begin, end - begin);
}

std::string trimBlanks(std::string_view text)
{
    return std::string(trimmedView(text));
}

std::string missingValues(const std::vector<NamedValue>& values)
{
    std::string list;
    for (const auto& value : values) {
        if (trimmedView(value.text).empty())
            list += value.name + "\r";
    }
    return list;
}

std::string firstUnencodable(const std::vector<NamedValue>& values)
{
    for (const auto& value : values) {
        if (!cp1251::canEncode(value.text))
            return value.name;
    }
    return {};
}

bool isAllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool parseInteger(std::string_view text, int& value)
{
    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    // from_chars takes a minus sign itself, so without this digit test "--5" would be read as 5.
    if (first == last || *first < '0' || *first > '9')
        return false;
    int parsed = 0;
    const auto result = std::from_chars(first, last, parsed);
    if (result.ec != std::errc() || result.ptr != last)
        return false;
    // The digits are read before the sign is applied, so -2147483647 is the lowest number accepted
    // and the negation cannot overflow.
    value = negative ? -parsed : parsed;
    return true;
}

std::string quotedPart(std::string_view text, size_t characters)
{
    size_t end = 0;
    // With `characters` 2, "абв" is cut at byte 4, where the third character starts; "аб" runs out
    // first and comes back whole.
    for (size_t counted = 0; end < text.size(); ++end) {
        // A character starts at every byte that does not continue one.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && counted++ == characters)
            return std::string(text.substr(0, end)) + "…";
    }
    return std::string(text);
}

// One byte past the limit is decoded too, which tells quotedPart that more follows and "…" is due.
std::string quotedBytes(std::string_view cp1251, size_t characters)
{
    // A byte is a character.
    return quotedPart(cp1251::decode(cp1251.substr(0, characters + 1)), characters);
}
