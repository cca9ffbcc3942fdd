#pragma once

#include <string>

// What the producer page tells the user. The refusal is reproduced exactly as the program has
// always shown it; users and their instructions know it word for word.

// Refuses a save with missing values; `missing` holds each one's name followed by "\r".
std::string producerRefusal(const std::string& missing);

// Hints beside the ИНН field while it is typed.
inline constexpr char kInnHasGaps[] = "В ИНН не должно быть пропусков между цифрами";
inline constexpr char kInnWrongLength[] = "ИНН состоит из 10 или 12 цифр";
inline constexpr char kInnCheckDigitsWrong[] = "Контрольное число ИНН не сходится";
