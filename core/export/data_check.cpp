#include "core/export/data_check.h"

#include "core/producer/inn_check.h"
#include "core/producer/producer_messages.h"
#include "core/production_waste/composition_total.h"
#include "core/workfile/text.h"

#include <map>

namespace {

using Section = Finding::Section;

void checkProducer(const ProducerRecord& producer, std::vector<Finding>& findings)
{
    const auto add = [&findings](const std::string& text) {
        findings.push_back({Section::Producer, 0, "Предприятие: " + text});
    };
    const std::string inn = trimBlanks(producer[kInnLine]);
    const std::string hint = innHint(inn);
    if (hint == kInnHasGaps)
        add("в ИНН «" + inn + "» пропуски или знаки между цифрами");
    else if (hint == kInnWrongLength)
        add("в ИНН «" + inn + "» цифр " + std::to_string(inn.size()) + ", а должно быть 10 или 12");
    else if (hint == kInnCheckDigitsWrong)
        add("контрольное число ИНН «" + inn + "» не сходится");
    for (int i = kInnLine + 1; i < kProducerValueCount; ++i) {
        const ProducerField& field = kProducerFields[static_cast<size_t>(i)];
        if (field.digits == 0)
            continue;
        const std::string code = trimBlanks(producer[static_cast<size_t>(i)]);
        if (code.empty())
            add(std::string(field.caption) + " не заполнен");
        else if (code.size() < static_cast<size_t>(field.digits))
            add(std::string(field.caption) + " «" + code + "» короче поля: знаков " +
                std::to_string(code.size()) + " из " + std::to_string(field.digits));
    }
}

void checkRecords(const StoredRecords& records, std::vector<Finding>& findings)
{
    std::map<std::string, int> names;
    std::map<std::string, int> codes;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!records[i])
            continue;
        const int number = static_cast<int>(i) + 1;
        const WasteRecord record = parseStoredRecord(*records[i]);
        const std::string& name = record.head[WasteRecord::Name];
        const auto add = [&](const std::string& text) {
            findings.push_back({Section::ProductionWaste, number,
                                "Запись " + std::to_string(number) + " «" + name + "»: " + text});
        };
        const std::string code = trimBlanks(record.head[WasteRecord::Code]);
        if (code.empty())
            add("нет кода по ФККО");
        else if (code.size() != 9 || !isAllDigits(code))
            add("код по ФККО «" + code + "» — не 9 цифр");
        const std::string hazardClass = trimBlanks(record.hazardClass);
        if (hazardClass == "0")
            add("класс опасности «" + std::string(kHazardClassNames[0]) + "»");
        else if (hazardClass.size() != 1 || hazardClass[0] < '1' || hazardClass[0] > '5')
            add("класс опасности не выбран из списка");
        const CompositionTotal total = compositionTotal(record.components);
        if (total.counted > 0 && total.isOff())
            add("сумма состава " + formatPercent(total.percent) + " %");
        for (const Component& c : record.components) {
            double quantity = 0;
            if (!c.substance.empty() && !parseQuantity(c.quantity, quantity))
                add("количество «" + c.quantity + "» вещества «" + c.substance + "» — не число");
        }
        const auto [sameName, newName] = names.try_emplace(trimBlanks(name), number);
        if (!newName)
            add("то же наименование, что у записи " + std::to_string(sameName->second));
        if (!code.empty()) {
            const auto [sameCode, newCode] = codes.try_emplace(code, number);
            if (!newCode)
                add("тот же код по ФККО, что у записи " + std::to_string(sameCode->second));
        }
    }
}

void checkConsumption(const std::vector<ConsumptionEntry>& consumption,
                      std::vector<Finding>& findings)
{
    std::map<std::string, int> codes;
    for (size_t i = 0; i < consumption.size(); ++i) {
        const std::string code = trimBlanks(consumption[i].code);
        const std::string name = trimBlanks(consumption[i].name);
        if (code.empty() && name.empty())
            continue; // the empty list's blank row
        const int number = static_cast<int>(i) + 1;
        const auto add = [&](const std::string& text) {
            findings.push_back({Section::ConsumptionWaste, number,
                                "Отход потребления " + std::to_string(number) +
                                    (code.empty() ? "" : " «" + code + "»") + ": " + text});
        };
        if (name.empty())
            add("нет наименования");
        if (!code.empty()) {
            const auto [same, isNew] = codes.try_emplace(code, number);
            if (!isNew)
                add("тот же код, что у отхода потребления " + std::to_string(same->second));
        }
    }
}

} // namespace

std::vector<Finding> checkAllData(const ProducerRecord& producer, const StoredRecords& records,
                                  const std::vector<ConsumptionEntry>& consumption)
{
    std::vector<Finding> findings;
    checkProducer(producer, findings);
    checkRecords(records, findings);
    checkConsumption(consumption, findings);
    return findings;
}
