#include "core/workfile/cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Code points of bytes 0x80..0xFF. Byte 0x98 has no character in Windows-1251; it is kept
// as U+0098 so that no byte of a file is ever lost on the way through the program.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0..0xFF: А..я in order
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F};

char32_t codePointOf(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    return b < 0x80 ? char32_t(b) : char32_t(kHigh[b - 0x80]);
}

size_t utf8Length(char32_t cp)
{
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
}

// Writes `cp`, below U+10000, as UTF-8 at `at`; returns the position after it.
char* writeUtf8(char* at, char32_t cp)
{
    if (cp < 0x80) {
        *at++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *at++ = static_cast<char>(0xC0 | (cp >> 6));
        *at++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *at++ = static_cast<char>(0xE0 | (cp >> 12));
        *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return at;
}

// Reads one code point starting at `pos`; false on malformed UTF-8.
bool nextCodePoint(std::string_view s, size_t& pos, char32_t& cp)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07;
        extra = 3;
    } else {
        return false;
    }
    if (pos + extra >= s.size() && extra > 0)
        return false;
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (c & 0x3F);
    }
    pos += 1 + extra;
    return true;
}

// The upper-half byte of each code point below U+2200, 0 where it has none; every character
// of the table lies below that bound, the highest being U+2122.
constexpr char32_t kReverseLimit = 0x2200;
const std::array<unsigned char, kReverseLimit>& reverseTable()
{
    static const auto table = [] {
        std::array<unsigned char, kReverseLimit> t{};
        for (size_t i = 0; i < kHigh.size(); ++i)
            t[kHigh[i]] = static_cast<unsigned char>(0x80 + i);
        return t;
    }();
    return table;
}

std::optional<char> encodeCodePoint(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<char>(cp);
    if (cp >= kReverseLimit || reverseTable()[cp] == 0)
        return std::nullopt;
    return static_cast<char>(reverseTable()[cp]);
}

} // namespace

namespace cp1251 {

std::string decode(std::string_view bytes)
{
    // Text of ASCII alone, codes and numbers above all, is the same in UTF-8.
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
        return std::string(bytes);
    // The length is counted first, so that the text is written in place, never grown.
    size_t length = 0;
    for (const char ch : bytes)
        length += utf8Length(codePointOf(ch));
    std::string out(length, '\0');
    char* at = out.data();
    for (const char ch : bytes)
        at = writeUtf8(at, codePointOf(ch));
    return out;
}

bool encodeAppend(std::string_view utf8, std::string& out)
{
    // No character takes more bytes in Windows-1251 than in UTF-8, so the text is written in
    // place into room for as many bytes, and what is left over is cut off at the end.
    const size_t start = out.size();
    out.resize(start + utf8.size());
    char* at = out.data() + start;
    size_t pos = 0;
    while (pos < utf8.size()) {
        // Runs of ASCII, most of every file, are copied as they are.
        size_t ascii = pos;
        while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80)
            ++ascii;
        std::memcpy(at, utf8.data() + pos, ascii - pos);
        at += ascii - pos;
        pos = ascii;
        if (pos == utf8.size())
            break;
        char32_t cp = 0;
        std::optional<char> byte;
        if (!nextCodePoint(utf8, pos, cp) || !(byte = encodeCodePoint(cp))) {
            out.resize(start);
            return false;
        }
        *at++ = *byte;
    }
    out.resize(static_cast<size_t>(at - out.data()));
    return true;
}

std::optional<std::string> encode(std::string_view utf8)
{
    std::string out;
    if (!encodeAppend(utf8, out))
        return std::nullopt;
    return out;
}

bool canEncode(std::string_view utf8)
{
    return encode(utf8).has_value();
}

} // namespace cp1251
