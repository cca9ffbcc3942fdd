/*
 * Collects the texts of one field from the stored records by parsing each record's bytes anew;
 * repeated texts are kept, as they come.
 */
#include "core/production_waste/used_texts.h"

#include "core/workfile/text.h"

std::vector<std::string> usedTexts(const StoredRecords& records, RecurringField field, int skipped)
{
    std::vector<std::string> texts;
    const auto add = [&texts](const std::string& text) {
        // Trimming only decides whether a text counts as blank; it is added as stored.
        if (!trimBlanks(text).empty())
            texts.push_back(text);
    };
    for (size_t i = 0; i < records.size(); ++i) {
        // Record n lies at index n - 1, so `skipped` 0 matches none. An entry without bytes is
        // passed over.
        if (!records[i] || static_cast<int>(i) + 1 == skipped)
            continue;
        const WasteRecord record = parseStoredRecord(*records[i]);
        switch (field) {
        case RecurringField::FkkoName: add(record.head[WasteRecord::FkkoName]); break;
        case RecurringField::Process: add(record.head[WasteRecord::Process]); break;
        case RecurringField::Substance:
            for (const auto& c : record.components)
                add(c.substance);
            break;
        }
    }
    return texts;
}
