#pragma once

#include "core/workfile/reader.h"
#include "core/workfile/status.h"

#include <string>
#include <vector>

inline constexpr const char* kConsumptionFileName = "tmp3.1";

struct ConsumptionEntry {
    std::string code; // always the nine positions of the code field, blanks included
    std::string name;
    bool operator==(const ConsumptionEntry&) const = default;
};

// Takes code and name pairs up to the end; a pair cut short gets an empty name.
void parseConsumption(LineReader& lines, std::vector<ConsumptionEntry>& entries);
// Reads "tmp3.1". `known`, here and below, is what the window knows of the file, when given:
// see KnownContent.
Status readConsumptionFile(const Folder& folder, std::vector<ConsumptionEntry>& entries,
                           LineText text = LineText::Decoded, KnownContent* known = nullptr);

// Rewrites "tmp3.1" whole, two lines per entry in list order.
Status writeConsumptionFile(const Folder& folder, const std::vector<ConsumptionEntry>& entries,
                            KnownContent* known = nullptr);

// Removes "tmp3.1" once the list holds no entry; a file that is already gone is no failure.
Status removeConsumptionFile(const Folder& folder, KnownContent* known = nullptr);

// "Код отхода" and "Наименование отхода" when empty after trimming, each followed by "\r".
std::string missingConsumptionValues(const ConsumptionEntry& entry);
