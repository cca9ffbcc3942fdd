/*
 * Turns a half-typed record into a flat list of lines and back, so that the two functions must
 * agree on one order of lines. Each list is written after its length, which is how the reader
 * knows where it ends without a marker. Reading moves a single position forward through the lines
 * and gives a draft only when every step succeeded and no line is left over.
 */
#include "core/production_waste/record_draft.h"

#include "core/workfile/text.h"

std::vector<std::string> recordDraftLines(const RecordDraft& draft)
{
    std::vector<std::string> lines = {"new"};
    if (draft.number > 0)
        lines = {"edit", std::to_string(draft.number), draft.base};
    const WasteRecord& record = draft.record;
    lines.insert(lines.end(), record.head.begin(), record.head.end());
    lines.push_back(record.hazardClass);
    lines.push_back(std::to_string(record.properties.size()));
    lines.insert(lines.end(), record.properties.begin(), record.properties.end());
    lines.push_back(std::to_string(record.components.size()));
    for (const Component& c : record.components)
        lines.insert(lines.end(), {c.substance, c.quantity, c.unit});
    return lines;
}

std::optional<RecordDraft> parseRecordDraft(const std::vector<std::string>& lines)
{
    RecordDraft draft;
    // The position of the first head value: 1 after "new", 3 after "edit", the number and the
    // base. 0 stands for no lines or an unknown first word.
    size_t at = lines.empty() ? 0 : lines[0] == "new" ? 1 : lines[0] == "edit" ? 3 : 0;
    // The size is tested before lines[1] is read, and it covers lines[2] below as well.
    if (at == 0 || (at == 3 && (lines.size() < 3 || !parseInteger(lines[1], draft.number))))
        return std::nullopt;
    if (at == 3)
        draft.base = lines[2];
    const auto next = [&](std::string& line) {
        if (at >= lines.size())
            return false;
        line = lines[at++];
        return true;
    };
    // A count never exceeds the lines left, so that a damaged one cannot make it reserve much.
    const auto nextCount = [&](int& count, size_t linesEach) {
        // The length line itself is already taken when the rest is measured: with 7 lines left and
        // 3 for each component, a count of 2 passes and 3 is refused.
        std::string line;
        return next(line) && parseInteger(line, count) && count >= 0 &&
               static_cast<size_t>(count) <= (lines.size() - at) / linesEach;
    };
    WasteRecord& record = draft.record;
    // The draft doesn't store this flag; its list lengths do the marker's work.
    record.markerFound = true;
    int properties = 0;
    int components = 0;
    // Once this is false, the && chains take no further line and the loops stop.
    bool whole = true;
    for (std::string& line : record.head)
        whole = whole && next(line);
    whole = whole && next(record.hazardClass) && nextCount(properties, 1);
    for (int i = 0; whole && i < properties; ++i)
        whole = next(record.properties.emplace_back());
    whole = whole && nextCount(components, 3);
    for (int i = 0; whole && i < components; ++i) {
        Component& c = record.components.emplace_back();
        whole = next(c.substance) && next(c.quantity) && next(c.unit);
    }
    if (!whole || at != lines.size())
        return std::nullopt;
    return draft;
}
