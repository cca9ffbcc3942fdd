/*
 * Turns a producer record, the stored waste records and the consumption list into plain text
 * lines. The producer and consumption previews work from data passed in and cannot fail. The waste
 * preview reads its record files anew on each call and hands the first failing Status to its
 * caller.
 */
#include "export/previews.h"

#include "production_waste/record_file.h"

std::vector<std::string> producerPreview(const ProducerRecord& fields)
{
    std::vector<std::string> lines;
    for (int i = 0; i < kProducerValueCount; ++i)
        lines.push_back(std::string(kProducerFields[i].label) + ":  " + fields[i]);
    return lines;
}

Status wastePreview(std::vector<std::string>& lines)
{
    lines.clear();
    int count = 0;
    Status status = countOthodRecords(count);
    if (!status.isOk())
        return status;
    // Paired with `record.head` by index, so both must keep the same order.
    static const char* const kHeadLabels[RecordFile::HeadLines] = {
        "Наименование отхода: ",  "Код отхода по ФККО: ", "Наименование отхода по ФККО: ",
        "Агрегатное состояние: ", "Физическая форма: ",   "Отходообразующий процесс: "};
    for (int n = 1; n <= count; ++n) {
        RecordFile record;
        // Read before the record's first line is added: a failure at record 3 leaves records 1 and
        // 2 whole and nothing of 3.
        status = readRecordFile(n, FirstPropertyLine::Compared, record);
        if (!status.isOk())
            return status;
        for (int i = 0; i < RecordFile::HeadLines; ++i)
            lines.push_back(kHeadLabels[i] + record.head[i]);
        lines.emplace_back("Опасные свойства: ");
        lines.insert(lines.end(), record.properties.begin(), record.properties.end());
        // Without the marker the class and composition lines are left out, and the loop goes on to
        // the next record.
        if (!record.markerFound)
            continue;
        lines.push_back("Класс опасности: " + record.hazardClass);
        lines.emplace_back("Состав отхода");
        for (const auto& c : record.components)
            lines.push_back(c.substance + " " + c.quantity + " " + c.unit);
    }
    return Status::ok();
}

std::vector<std::string> consumptionPreview(const std::vector<ConsumptionEntry>& rows)
{
    std::vector<std::string> lines;
    for (const auto& row : rows)
        lines.push_back(row.code + "   " + row.name);
    return lines;
}
