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

// The list as the page shows it and the preview takes it: the entries, or one blank entry
// standing for an empty list.
std::vector<ConsumptionEntry> shownEntries(const std::vector<ConsumptionEntry>& entries);
// Whether the list shows no entry: its only row has no code.
bool showsNoEntry(const std::vector<ConsumptionEntry>& entries);

// "Код отхода" and "Наименование отхода" when empty after trimming, each followed by "\r".
std::string missingConsumptionValues(const ConsumptionEntry& entry);
