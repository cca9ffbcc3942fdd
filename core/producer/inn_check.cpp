/*
 * Judges an ИНН as typed and reports the first fault found. The order of the tests in innHint
 * matters: checkDigitsMatch takes each character for a digit and any length but 10 for 12.
 */
#include "core/producer/inn_check.h"

#include "core/producer/producer_messages.h"
#include "core/workfile/text.h"

#include <vector>

namespace {

// The check digit over the first digits of `inn`, one weight each: the weighted sum modulo 11,
// then modulo 10.
int checkDigit(const std::string& inn, const std::vector<int>& weights)
{
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        sum += (inn[i] - '0') * weights[i];
    // A remainder of 10 becomes 0. For 123456789 the ten-digit weights give 279, and 279 % 11 = 4,
    // so the tenth digit must be 4.
    return sum % 11 % 10;
}

bool checkDigitsMatch(const std::string& inn)
{
    const auto digitAt = [&inn](size_t i) { return inn[i] - '0'; };
    if (inn.size() == 10)
        return checkDigit(inn, {2, 4, 10, 3, 5, 9, 4, 6, 8}) == digitAt(9);
    return checkDigit(inn, {7, 2, 4, 10, 3, 5, 9, 4, 6, 8}) == digitAt(10) &&
           checkDigit(inn, {3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8}) == digitAt(11);
}

} // namespace

std::string innHint(const std::string& typed)
{
    const std::string inn = trimBlanks(typed);
    if (inn.empty())
        return {};
    if (!isAllDigits(inn))
        return kInnHasGaps;
    if (inn.size() != 10 && inn.size() != 12)
        return kInnWrongLength;
    if (!checkDigitsMatch(inn))
        return kInnCheckDigitsWrong;
    return {};
}
