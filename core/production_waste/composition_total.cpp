/*
 * Adds up the percentages of a composition and words the result for display. Each row's quantity
 * text is parsed, rows that qualify are summed and the others tallied, and the total is formatted
 * with a decimal comma.
 */
#include "core/production_waste/composition_total.h"

#include "core/workfile/text.h"

#include <charconv>
#include <cmath>

bool parseQuantity(const std::string& text, double& value)
{
    std::string number = trimBlanks(text);
    for (char& c : number) {
        if (c == ',')
            c = '.';
    }
    // Signs, exponents and words such as "inf", which from_chars could accept, stop here. "1.2.3"
    // passes but fails below, where parsing ends at the second point.
    if (number.empty() || number.find_first_not_of("0123456789.") != std::string::npos)
        return false;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && end == number.data() + number.size();
}

// Whatever the C library's locale says of the decimal point.
std::string formatPercent(double value)
{
    char buffer[400]; // room for the largest double written out in full
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
    std::string text(buffer, end);
    // Two decimals are printed first, so trimming stops at the point: 100.00 becomes "100." and
    // then "100", not "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    const size_t point = text.find('.');
    if (point != std::string::npos)
        text[point] = ',';
    return text;
}

bool CompositionTotal::isOff() const
{
    return std::fabs(percent - 100) > 0.01;
}

CompositionTotal compositionTotal(const std::vector<Component>& components)
{
    CompositionTotal total;
    for (const auto& c : components) {
        if (c.substance.empty())
            continue;
        double value = 0;
        // A "%" row with the quantity "-" is left out too: 60 %, 37,5 % and 2 mg/kg give 97.5,
        // counted 2, left 1.
        if (trimBlanks(c.unit) == "%" && parseQuantity(c.quantity, value)) {
            total.percent += value;
            ++total.counted;
        } else {
            ++total.left;
        }
    }
    return total;
}

std::string compositionTotalText(const CompositionTotal& total)
{
    if (total.counted == 0 && total.left == 0)
        return {};
    std::string text = "Итого: " + formatPercent(total.percent) + " %";
    if (total.left > 0)
        text += "; не учтено строк: " + std::to_string(total.left);
    return text;
}
