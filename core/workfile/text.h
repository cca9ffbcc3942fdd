#pragma once

#include <string>
#include <string_view>
#include <vector>

// Removes every character of code 32 or less from both ends, as the mandatory-field checks do.
std::string trimBlanks(std::string_view text);
// The same, without a copy.
std::string_view trimmedView(std::string_view text);

// A value as it is checked on saving: the name it is listed under when missing, and its text.
// The text is the caller's, which outlives the check.
struct NamedValue {
    std::string name;
    std::string_view text;
};

// The names of the values that are empty after trimming, each followed by "\r", in order.
std::string missingValues(const std::vector<NamedValue>& values);

// The name of the first value that Windows-1251 cannot hold, or empty when all fit.
std::string firstUnencodable(const std::vector<NamedValue>& values);

// Whether the text holds the digits 0 to 9 and nothing else; true for no text.
bool isAllDigits(std::string_view text);

// Reads a whole decimal number with an optional sign; false when the text is not one.
bool parseInteger(std::string_view text, int& value);

// The UTF-8 text as a message quotes it: whole when it has at most `characters` characters,
// otherwise its first `characters` characters and "…", so that a value of any length makes a
// short message.
std::string quotedPart(std::string_view text, size_t characters = 80);
// The same for Windows-1251 bytes, of which only the start quoted is decoded.
std::string quotedBytes(std::string_view cp1251, size_t characters = 80);
