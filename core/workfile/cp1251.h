#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1251, the encoding of every working file and of the export file.
// The program keeps text as UTF-8 and converts only at the file boundary.
namespace cp1251 {

// Every byte has a character, so decoding never fails and encode(decode(x)) == x.
std::string decode(std::string_view bytes);

// Empty when the text holds a character that Windows-1251 cannot represent.
std::optional<std::string> encode(std::string_view utf8);

// Appends the encoding of `utf8` to `out`; false, with `out` partly extended, when the text
// holds a character that Windows-1251 cannot represent.
bool encodeAppend(std::string_view utf8, std::string& out);

bool canEncode(std::string_view utf8);

} // namespace cp1251
