#include "core/producer/producer_record.h"

#include "core/workfile/reader.h"
#include "core/workfile/text.h"
#include "core/workfile/writer.h"

#include <vector>

const std::array<ProducerField, kProducerValueCount> kProducerFields = {{
    {"ePoln",
     "lPoln",
     "Полное наименование предприятия",
     0,
     "Полное наименование предприятия",
     {16, 16, 183, 13},
     {32, 32, 465, 21}},
    {"eKratk",
     "lKratk",
     "Краткое наименование предприятия",
     0,
     "Краткое наименование предприятия",
     {16, 64, 187, 13},
     {32, 88, 465, 21}},
    {"eINN", "lINN", "ИНН", 12, "ИНН", {24, 128, 24, 13}, {40, 144, 121, 21}},
    {"eOKPO", "lOKPO", "ОКПО", 5, "ОКПО", {184, 128, 31, 13}, {200, 144, 121, 21}},
    {"eOKFS", "lOKFS", "ОКФС", 2, "ОКФС", {344, 128, 33, 13}, {360, 144, 121, 21}},
    {"eOKATO", "lOKATO", "ОКАТО", 11, "ОКАТО", {24, 176, 37, 13}, {40, 192, 121, 21}},
    {"eOKONH", "lOKONH", "ОКОНХ", 5, "ОКОНХ", {184, 176, 38, 13}, {200, 192, 121, 21}},
    {"eOKOPF", "lOKOPF", "ОКОПФ", 2, "ОКОПФ", {344, 176, 42, 13}, {360, 192, 121, 21}},
    {"eJur",
     "lJur",
     "Юридический адрес",
     0,
     "Юридический адрес",
     {24, 256, 101, 13},
     {40, 272, 441, 21}},
    {"ePocht",
     "lPocht",
     "Почтовый адрес",
     0,
     "Почтовый адрес",
     {24, 304, 83, 13},
     {40, 320, 441, 21}},
    {"ePhone", "lPhone", "Телефон", 0, "Телефон", {24, 352, 45, 13}, {40, 368, 121, 21}},
    {"eFax", "lFax", "Факс", 0, nullptr, {184, 352, 29, 13}, {200, 368, 121, 21}},
    {"eMail", "lMail", "Электронная почта", 0, nullptr, {344, 352, 97, 13}, {360, 368, 121, 21}},
    {"eRuk",
     "lRuk",
     "Руководитель предприятия",
     0,
     "Руководитель",
     {16, 416, 139, 13},
     {40, 432, 441, 21}},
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

Status readProducerFile(ProducerRecord& record, LineText text)
{
    return parseFile(kProducerFileName, text,
                     [&](LineReader& lines) { parseProducer(lines, record); });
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
    return "Не заполнены следующие поля:\r" + missing +
           "Эти поля обязательны для заполнения!\rЗаполните их и нажмите \"Сохранить\"";
}

std::string unencodableProducerValue(const ProducerRecord& record)
{
    std::vector<NamedValue> values;
    for (int i = 0; i < kProducerValueCount; ++i)
        values.push_back({kProducerFields[i].label, record[i]});
    return firstUnencodable(values);
}
