/*
 * Reads, writes and checks the producer record, whose file holds bare values, one per line. Only
 * the position says which field a value belongs to, so the table of fields, the record and the
 * file share one index. The two checks pair each value with a name from the table and leave the
 * judging to shared helpers.
 */
#include "core/producer/producer_record.h"

#include "core/workfile/reader.h"
#include "core/workfile/text.h"
#include "core/workfile/writer.h"

#include <vector>

// Moving a row here breaks the match with saved files and with the line constants such as
// kInnLine.
const std::array<ProducerField, kProducerValueCount> kProducerFields = {{
    {"Полное наименование предприятия", 0, "Полное наименование предприятия"},
    {"Краткое наименование предприятия", 0, "Краткое наименование предприятия"},
    {"ИНН", 12, "ИНН"},
    {"ОКПО", 5, "ОКПО"},
    {"ОКФС", 2, "ОКФС"},
    {"ОКАТО", 11, "ОКАТО"},
    {"ОКОНХ", 5, "ОКОНХ"},
    {"ОКОПФ", 2, "ОКОПФ"},
    {"Юридический адрес", 0, "Юридический адрес"},
    {"Почтовый адрес", 0, "Почтовый адрес"},
    {"Телефон", 0, "Телефон"},
    {"Факс", 0, nullptr},
    {"Электронная почта", 0, nullptr},
    {"Руководитель предприятия", 0, "Руководитель"},
}};

namespace {

std::vector<NamedValue> mandatoryValues(const ProducerRecord& record)
{
    std::vector<NamedValue> values;
    for (int i = 0; i < kProducerValueCount; ++i) {
        if (kProducerFields[i].missingName)
            values.push_back({kProducerFields[i].missingName, record[i]});
    }
    return values;
}

} // namespace

void parseProducer(LineReader& lines, ProducerRecord& record)
{
    for (auto& value : record)
        value = lines.readLine();
}

std::string digitsInPositions(const std::string& value, int positions)
{
    // Starting from blanks pads a short value and leaves a gap for each non-digit, while surplus
    // characters are dropped: "12-4" in 5 positions gives "12 4 ".
    std::string fitted(static_cast<size_t>(positions), ' ');
    size_t position = 0;
    for (size_t i = 0; i < value.size() && position < fitted.size(); ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        // A character takes one position however many bytes it has in UTF-8.
        if ((byte & 0xC0) == 0x80)
            continue;
        if (byte >= '0' && byte <= '9')
            fitted[position] = value[i];
        ++position;
    }
    return fitted;
}

Status readProducerFile(const Folder& folder, ProducerRecord& record, LineText text,
                        KnownContent* known)
{
    return parseFile(
        folder, kProducerFileName, text, [&](LineReader& lines) { parseProducer(lines, record); },
        known);
}

Status writeProducerFile(const Folder& folder, const ProducerRecord& record, KnownContent* known)
{
    return writeWorkFile(folder, kProducerFileName,
                         std::vector<std::string>(record.begin(), record.end()), Existing::Replace,
                         known);
}

std::string missingProducerValues(const ProducerRecord& record)
{
    return missingValues(mandatoryValues(record));
}

std::string unencodableProducerValue(const ProducerRecord& record)
{
    // Optional fields are checked too, so the name is the caption, which each field has, and not
    // `missingName`, which may be null.
    std::vector<NamedValue> values;
    for (int i = 0; i < kProducerValueCount; ++i)
        values.push_back({kProducerFields[i].caption, record[i]});
    return firstUnencodable(values);
}
