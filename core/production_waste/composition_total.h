#pragma once

#include "core/production_waste/record_file.h"

#include <string>
#include <vector>

// The sum of a composition's quantities in percent, as a hint under the grid.
struct CompositionTotal {
    double percent = 0;
    int counted = 0; // components whose unit is "%" and whose quantity is a number
    int left = 0;    // components with a substance that were not counted
    // Whether the percentages are other than 100, within 0.01.
    bool isOff() const;
};

// A quantity such as "12,5" or "12.5"; false for anything else, such as "-".
bool parseQuantity(const std::string& text, double& value);

// 97.5 as "97,5", 100 as "100", 33.333 as "33,33".
std::string formatPercent(double value);

// Components without a substance (the empty placeholder row) are no part of it.
CompositionTotal compositionTotal(const std::vector<Component>& components);

// "Итого: 97,5 %", and how many components were left out; empty when nothing was counted
// or left out.
std::string compositionTotalText(const CompositionTotal& total);
