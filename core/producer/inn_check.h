#pragma once

#include <string>

// What is wrong with an ИНН as typed, or empty when nothing is: a number of 10 or 12 digits
// whose check digits match. An empty field is no fault. This is only a hint: a save takes any
// ИНН, since real numbers with odd check digits exist.
std::string innHint(const std::string& inn);
