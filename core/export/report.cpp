#include "core/export/report.h"

#include "core/consumption_waste/consumption_file.h"
#include "core/producer/producer_record.h"
#include "core/production_waste/record_file.h"

#include <vector>

namespace {

std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// One table row of cells, the first ones headings when `heading` is set.
std::string row(const std::vector<std::string>& cells, bool heading = false)
{
    std::string html = "<tr>";
    for (const auto& cell : cells)
        html += (heading ? "<th>" : "<td>") + escaped(cell) + (heading ? "</th>" : "</td>");
    return html + "</tr>";
}

const char* const kTable = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                           "width=\"100%\">";

std::string hazardClass(const std::string& stored)
{
    if (stored.size() == 1 && stored[0] >= '0' && stored[0] < '0' + kHazardClassCount)
        return stored + " — " + kHazardClassNames[stored[0] - '0'];
    return stored;
}

void addRecord(std::string& html, int number, const RecordFile& record)
{
    html += "<h3>" + std::to_string(number) + ". " + escaped(record.head[RecordFile::Name]) +
            "</h3>" + kTable;
    std::string properties;
    for (const auto& property : record.properties) {
        if (!property.empty())
            properties += (properties.empty() ? "" : ", ") + property;
    }
    for (int i = RecordFile::Code; i < RecordFile::HeadLines; ++i)
        html += row({kRecordHeadCaptions[i], record.head[i]});
    html += row({"Опасные свойства", properties});
    html += row({"Класс опасности", hazardClass(record.hazardClass)});
    html += "</table>";
    std::string components;
    for (const auto& c : record.components) {
        if (!c.substance.empty())
            components += row({c.substance, c.quantity, c.unit});
    }
    if (!components.empty())
        html += "<p>Состав отхода</p>" + std::string(kTable) +
                row({"Наименование вещества", "Количество", "Единица измерения"}, true) +
                components + "</table>";
}

} // namespace

Status reportHtml(const std::string& date, std::string& html)
{
    ProducerRecord producer;
    Status status = readProducerFile(producer);
    int count = 0;
    StoredRecords records;
    if (status.isOk())
        status = loadStoredRecords(count, records);
    std::vector<ConsumptionEntry> consumption;
    if (status.isOk())
        status = readConsumptionFile(consumption);
    if (!status.isOk())
        return status;

    html = "<html><body><h1>Исходные данные об отходах</h1>"
           "<h2>Сведения о производителе отходов</h2>" +
           std::string(kTable);
    for (int i = 0; i < kProducerValueCount; ++i)
        html += row({kProducerFields[i].caption, producer[i]});
    html += "</table><h2>Сведения об отходах производства</h2>";
    for (size_t i = 0; i < records.size(); ++i)
        addRecord(html, static_cast<int>(i) + 1, parseStoredRecord(*records[i]));
    html += "<h2>Сведения об отходах потребления</h2>" + std::string(kTable) +
            row({"№", "Код отхода", "Наименование отхода"}, true);
    for (size_t i = 0; i < consumption.size(); ++i)
        html += row({std::to_string(i + 1), consumption[i].code, consumption[i].name});
    html += "</table><p>Дата: " + escaped(date) + "</p></body></html>";
    return Status::ok();
}

std::string reportDoneMessage(const std::string& fileName)
{
    return "Внимание!\rОтчет сохранен в файле \r" + fileName;
}
