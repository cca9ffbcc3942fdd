/*
 * Lays out the producer, the production wastes and the consumption wastes as plain text for
 * viewing. The producer and the consumption wastes become one string for each line, the production
 * wastes a single text joined by JoinedLines.
 */
#include "core/export/previews.h"

#include "core/production_waste/record_file.h"

std::vector<std::string> producerPreview(const ProducerRecord& record)
{
    std::vector<std::string> lines;
    for (int i = 0; i < kProducerValueCount; ++i) {
        const int digits = kProducerFields[i].digits;
        // Values with a fixed number of positions go through digitsInPositions; the others are
        // shown as they are.
        lines.push_back(std::string(kProducerFields[i].caption) + ":  " +
                        (digits > 0 ? digitsInPositions(record[i], digits) : record[i]));
    }
    return lines;
}

namespace {

// Lines joined by "\n", built in one string.
class JoinedLines {
public:
    void add(std::string_view start, std::string_view rest = {})
    {
        // Lines are counted because an empty first line leaves the text empty and still needs a
        // break after it.
        if (m_count++ > 0)
            m_text += '\n';
        m_text.append(start).append(rest);
    }
    // Moves the text out, so it is called once, after the last add.
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
    size_t m_count = 0;
};

} // namespace

std::string wastePreview(const StoredRecords& records)
{
    JoinedLines text;
    for (const auto& bytes : records) {
        if (!bytes)
            continue;
        const WasteRecord record = parseStoredRecord(*bytes);
        for (int i = 0; i < WasteRecord::HeadLines; ++i)
            text.add(std::string(kRecordHeadCaptions[i]) + ": ", record.head[i]);
        text.add("Опасные свойства: ");
        for (const auto& property : record.properties)
            text.add(property);
        // Without the marker the preview of this record ends with its properties.
        if (!record.markerFound)
            continue;
        text.add("Класс опасности: ", record.hazardClass);
        text.add("Состав отхода");
        for (const auto& c : record.components)
            text.add(c.substance + " " + c.quantity + " ", c.unit);
    }
    return text.take();
}

std::vector<std::string> consumptionPreview(const std::vector<ConsumptionEntry>& rows)
{
    std::vector<std::string> lines;
    for (const auto& row : rows)
        lines.push_back(row.code + "   " + row.name);
    return lines;
}
