/*
 * Ties the producer record together by position: entry i of kProducerFields describes value i,
 * which is also line i of the file. The checks turn the record into name and value pairs for the
 * shared text helpers. Writing does not run these checks, so a caller has to do so first.
 */
#include "producer/producer_record.h"

#include "workfile/reader.h"
#include "workfile/text.h"
#include "workfile/writer.h"

#include <vector>

// A null last member makes a field optional, as for fax and e-mail. Moving an entry without the
// matching value would put captions on the wrong data.
const std::array<ProducerField, kProducerValueCount> kProducerFields = {{
    {"ePoln", "Полное наименование предприятия", 0, "Полное наименование предприятия"},
    {"eKratk", "Краткое наименование предприятия", 0, "Краткое наименование предприятия"},
    {"eINN", "ИНН", 12, "ИНН"},
    {"eOKPO", "ОКПО", 5, "ОКПО"},
    {"eOKFS", "ОКФС", 2, "ОКФС"},
    {"eOKATO", "ОКАТО", 11, "ОКАТО"},
    {"eOKONH", "ОКОНХ", 5, "ОКОНХ"},
    {"eOKOPF", "ОКОПФ", 2, "ОКОПФ"},
    {"eJur", "Юридический адрес", 0, "Юридический адрес"},
    {"ePocht", "Почтовый адрес", 0, "Почтовый адрес"},
    {"ePhone", "Телефон", 0, "Телефон"},
    {"eFax", "Факс", 0, nullptr},
    {"eMail", "Электронная почта", 0, nullptr},
    {"eRuk", "Руководитель предприятия", 0, "Руководитель"},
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

Status readProducerFile(ProducerRecord& record)
{
    WorkFile file;
    const Status status = file.open(kProducerFileName);
    if (!status.isOk())
        return status;
    // Reads one line per value whatever the file's length; lines after the last value are ignored.
    for (auto& value : record)
        value = file.readLine();
    return Status::ok();
}

Status writeProducerFile(const ProducerRecord& record)
{
    return writeWorkFile(kProducerFileName, std::vector<std::string>(record.begin(), record.end()));
}

std::string missingProducerValues(const ProducerRecord& record)
{
    return missingValues(mandatoryValues(record));
}

std::string producerRefusal(const std::string& missing)
{
    // `missing` is followed directly by the next sentence, so a line break between them must come
    // from `missing` itself.
    return "Не заполнены следующие поля:\r" + missing +
           "Эти поля обязательны для заполнения!\rЗаполните их и нажмите \"Сохранить\"";
}

std::string unencodableProducerValue(const ProducerRecord& record)
{
    std::vector<NamedValue> values;
    // Optional fields are checked too, hence `label`, which is set for every entry, and not
    // `missingName`.
    for (int i = 0; i < kProducerValueCount; ++i)
        values.push_back({kProducerFields[i].label, record[i]});
    return firstUnencodable(values);
}
