/*
 * Turns the three sections of entered data into a list of findings, each naming a place and a
 * problem, and reads those sections from the working files. checkAllData takes data already loaded
 * and hands one findings list to a check for each section in turn; the checks only append, and
 * none keeps the next from running. Each check has its own `add`, which puts the place before the
 * problem so that the text stands by itself. Duplicates across a section are found through maps
 * from a text to the number of its first holder.
 */
#include "core/export/data_check.h"

#include "core/producer/inn_check.h"
#include "core/producer/producer_messages.h"
#include "core/production_waste/composition_total.h"
#include "core/workfile/text.h"

#include <algorithm>
#include <unordered_map>

namespace {

using Section = Finding::Section;

void checkProducer(const ProducerRecord& producer, std::vector<Finding>& findings)
{
    const auto add = [&findings](const std::string& text) {
        findings.push_back({Section::Producer, 0, "Предприятие: " + text});
    };
    // A record never saved is all blanks; one finding says so instead of one for each field.
    if (std::all_of(producer.begin(), producer.end(),
                    [](const std::string& value) { return trimmedView(value).empty(); }))
        return add("сведения о производителе отходов не введены");
    // The array index is the line's place in the record, and the caption comes from the same index
    // of kProducerFields, so the two arrays must keep one order.
    for (const int line : {kFullNameLine, kShortNameLine, kInnLine, kLegalAddressLine, kHeadLine}) {
        if (trimmedView(producer[static_cast<size_t>(line)]).empty())
            add("не заполнено поле «" +
                std::string(kProducerFields[static_cast<size_t>(line)].caption) + "»");
    }
    // Trimmed first, so that blanks at the ends count neither as gaps nor towards the length
    // quoted in the finding. The hints are told apart by comparing their texts.
    const std::string inn = trimBlanks(producer[kInnLine]);
    const std::string hint = innHint(inn);
    if (hint == kInnHasGaps)
        add("в ИНН «" + quotedPart(inn) + "» пропуски или знаки между цифрами");
    else if (hint == kInnWrongLength)
        add("в ИНН «" + quotedPart(inn) + "» цифр " + std::to_string(inn.size()) +
            ", а должно быть 10 или 12");
    else if (hint == kInnCheckDigitsWrong)
        add("контрольное число ИНН «" + quotedPart(inn) + "» не сходится");
    // Starts after the ИНН, which has its own checks above. A field with `digits` 0 has no fixed
    // length and is passed over; with 8 positions and a code of 5 characters the finding says
    // "знаков 5 из 8".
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

// Texts as keys of the names and codes seen, without a copy. A long text is told apart by its
// length and its ends, so that looking it up costs no more than a short one; only texts alike
// in these are compared whole.
struct TextKey {
    size_t operator()(std::string_view text) const
    {
        constexpr size_t kEnd = 64;
        // Both ways depend on the text's bytes alone, so equal texts get equal hashes. A text of
        // 200 bytes is hashed by bytes 0 to 63 and 136 to 199 and its length.
        if (text.size() <= 2 * kEnd)
            return std::hash<std::string_view>()(text);
        // The factor 31 keeps a text whose two ends are alike from cancelling itself out in the
        // XOR.
        return std::hash<std::string_view>()(text.substr(0, kEnd)) ^
               (std::hash<std::string_view>()(text.substr(text.size() - kEnd)) * 31) ^ text.size();
    }
};
using SeenTexts = std::unordered_map<std::string_view, int, TextKey>;

void checkRecords(const StoredRecords& records, std::vector<Finding>& findings)
{
    // These two live through the whole loop and hold views, not strings. The views must point into
    // the bytes `records` owns, since each `record` below is gone after its turn.
    SeenTexts names;
    SeenTexts codes;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!records[i])
            continue;
        // Counted by position, so unread records keep their numbers: the third is number 3 even
        // when the second was passed over.
        const int number = static_cast<int>(i) + 1;
        // The file's bytes, which compare as their texts do: only what a finding quotes is
        // decoded, and nothing is copied, whatever a record holds.
        const RecordLines record = storedRecordLines(*records[i]);
        const std::string_view name = record.head[WasteRecord::Name];
        const auto add = [&](const std::string& text) {
            findings.push_back(
                {Section::ProductionWaste, number,
                 "Запись " + std::to_string(number) + " «" + quotedBytes(name) + "»: " + text});
        };
        // Trimmed once here, and the same view serves as the key for the duplicate check at the
        // end of the loop.
        const std::string_view code = trimmedView(record.head[WasteRecord::Code]);
        if (code.empty())
            add("нет кода по ФККО");
        else if (code.size() != 9 || !isAllDigits(code))
            add("код по ФККО «" + quotedBytes(code) + "» — не 9 цифр");
        // Class "0" gets its own wording, quoting the list's name for it. In the other branch the
        // length is tested first, so an empty class never reaches the index [0].
        const std::string_view hazardClass = trimmedView(record.hazardClass);
        if (hazardClass == "0")
            add("класс опасности «" + std::string(kHazardClassNames[0]) + "»");
        else if (hazardClass.size() != 1 || hazardClass[0] < '1' || hazardClass[0] > '5')
            add("класс опасности не выбран из списка");
        // compositionTotal takes Component values, so the views are turned into strings for it.
        std::vector<Component> components;
        for (const auto& [substance, quantity, unit] : record.components)
            components.push_back(
                {std::string(substance), std::string(quantity), std::string(unit)});
        // A composition with nothing counted gets no finding about its sum.
        const CompositionTotal total = compositionTotal(components);
        if (total.counted > 0 && total.isOff())
            add("сумма состава " + formatPercent(total.percent) + " %");
        // Only the success of parseQuantity matters; the parsed number is not used. A row with an
        // empty substance is passed over.
        for (const Component& c : components) {
            double quantity = 0;
            if (!c.substance.empty() && !parseQuantity(c.quantity, quantity))
                add("количество «" + quotedBytes(c.quantity) + "» вещества «" +
                    quotedBytes(c.substance) + "» — не число");
        }
        // A fresh set for each record, so the same property in two records is no repeat.
        // try_emplace fails on a text already there; a property given three times makes two
        // findings.
        SeenTexts properties;
        for (const std::string_view property : record.properties) {
            const std::string_view text = trimmedView(property);
            if (!text.empty() && !properties.try_emplace(text, 0).second)
                add("опасное свойство «" + quotedBytes(text) + "» указано дважды");
        }
        SeenTexts substances;
        for (const auto& [substance, quantity, unit] : record.components) {
            const std::string_view text = trimmedView(substance);
            if (!text.empty() && !substances.try_emplace(text, 0).second)
                add("вещество «" + quotedBytes(text) + "» указано в составе дважды");
        }
        // The map keeps the first number: when records 2, 5 and 7 share a name, 5 and 7 both point
        // to 2.
        const auto [sameName, newName] = names.try_emplace(trimmedView(name), number);
        if (!newName)
            add("то же наименование, что у записи " + std::to_string(sameName->second));
        // Without this test all records lacking a code would also be reported as sharing one.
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
    // Keys are whole strings here, because the trimmed `code` is a local that ends with each turn
    // of the loop.
    std::unordered_map<std::string, int> codes;
    for (size_t i = 0; i < consumption.size(); ++i) {
        const std::string code = trimBlanks(consumption[i].code);
        const std::string name = trimBlanks(consumption[i].name);
        if (code.empty() && name.empty())
            continue; // the empty list's blank row
        // The position in the list, with blank rows counted, so that it leads to the right row.
        const int number = static_cast<int>(i) + 1;
        const auto add = [&](const std::string& text) {
            findings.push_back({Section::ConsumptionWaste, number,
                                "Отход потребления " + std::to_string(number) +
                                    (code.empty() ? "" : " «" + quotedPart(code) + "»") + ": " +
                                    text});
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
    // An unread record still takes a place in `records`, so a list of unread ones is not taken for
    // no waste at all.
    const bool noRecords = records.empty();
    // True for an empty list as well as for one that holds only blank rows.
    const bool noEntries = std::all_of(consumption.begin(), consumption.end(), [](const auto& e) {
        return trimmedView(e.code).empty() && trimmedView(e.name).empty();
    });
    if (noRecords && noEntries)
        findings.push_back({Section::ProductionWaste, 0,
                            "Отходы: не введено ни одного отхода производства и ни одного отхода "
                            "потребления"});
    checkRecords(records, findings);
    checkConsumption(consumption, findings);
    return findings;
}

// Each read runs only if the one before it succeeded. `data.records` is assigned even when loading
// the records failed, so a caller must go by the returned status before using `data`.
Status readSavedData(const Folder& folder, SavedData& data)
{
    Status status = readProducerFile(folder, data.producer);
    if (status.isOk()) {
        LoadedRecords loaded = loadStoredRecords(folder);
        status = std::move(loaded.status);
        data.records = std::move(loaded.records);
    }
    if (status.isOk())
        status = readConsumptionFile(folder, data.consumption);
    return status;
}
