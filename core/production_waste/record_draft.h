#pragma once

#include "core/production_waste/record_file.h"

#include <optional>
#include <string>
#include <vector>

// A production-waste entry as its draft keeps it: the record typed and, for an edit, which
// record it was and the version of that record the edit began from.
struct RecordDraft {
    int number = 0;   // the record edited; 0 for a new record
    std::string base; // its version when the edit began (ProductionWasteStore::draftBase)
    WasteRecord record;
};

// The draft's lines: "new", or "edit", the number and the base; then the six values, the class,
// the hazard properties and the components, each list after its length.
std::vector<std::string> recordDraftLines(const RecordDraft& draft);
// The draft the whole `lines` hold; nothing when they are damaged: a line missing or left over,
// or a length that is no number or exceeds the lines left.
std::optional<RecordDraft> parseRecordDraft(const std::vector<std::string>& lines);
