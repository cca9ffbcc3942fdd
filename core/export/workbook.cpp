/*
 * Builds the four sheets in memory and runs the export around them. Small helpers decide for each
 * value whether its cell is a number, a text as stored or a code without its padding. Cells meet
 * their captions by position only, so a column added to a sheet needs its caption and its cell at
 * the same place in both lists. A row must not be longer than the captions either, because
 * writeWorkbook keeps one width per caption and indexes the widths by cell. exportWorkbook checks
 * first, then reads, builds and writes.
 */
#include "core/export/workbook.h"

#include "core/export/export_messages.h"
#include "core/production_waste/composition_total.h"
#include "core/production_waste/record_file.h"
#include "core/workfile/text.h"

namespace {

WorkbookCell text(std::string value)
{
    return WorkbookCell::ofText(std::move(value));
}

// The file stores the number; the text beside it only serves to fit the column width.
WorkbookCell count(size_t number)
{
    return WorkbookCell::ofNumber(static_cast<double>(number), std::to_string(number));
}

// A quantity that reads as a number is one; anything else ("-", "следы") stays as typed.
WorkbookCell quantity(const std::string& value)
{
    double number = 0;
    if (parseQuantity(value, number))
        return WorkbookCell::ofNumber(number, value);
    return text(value);
}

// The hazard properties of a record, the blank lines left out, joined by "; ".
std::string joinedProperties(const std::vector<std::string>& properties)
{
    // Blanks are trimmed for the test only; a property that is kept goes in as stored.
    std::string joined;
    for (const std::string& property : properties) {
        if (!trimBlanks(property).empty())
            joined += (joined.empty() ? "" : "; ") + property;
    }
    return joined;
}

// A code as its digits stand, without the blanks that pad it to its field, so that a lookup
// by the code finds it; blanks between its digits stay, as the file holds them.
WorkbookCell code(const std::string& value)
{
    return text(trimBlanks(value));
}

WorkbookSheet producerSheet(const ProducerRecord& producer)
{
    WorkbookSheet sheet{"Предприятие", {"Поле", "Значение"}, {}};
    for (int i = 0; i < kProducerValueCount; ++i) {
        const ProducerField& field = kProducerFields[i];
        // A positive `digits` marks a field padded with blanks: a ten-digit ИНН held in 12
        // positions loses its two trailing blanks here, while a text field keeps its own.
        sheet.rows.push_back(
            {text(field.caption), field.digits > 0 ? code(producer[i]) : text(producer[i])});
    }
    return sheet;
}

} // namespace

Workbook buildWorkbook(const SavedData& data, const std::string& program)
{
    Workbook workbook;
    workbook.sheets.push_back(producerSheet(data.producer));

    // The columns are the number, one per head line, then three more; the row built in the loop
    // below must push its cells in this same order.
    WorkbookSheet records{"Отходы производства", {"№"}, {}};
    for (const char* caption : kRecordHeadCaptions)
        records.captions.push_back(caption);
    records.captions.insert(records.captions.end(),
                            {"Опасные свойства", "Класс опасности", "Итого по составу, %"});
    WorkbookSheet components{"Состав",
                             {"№ отхода", "Наименование отхода", "Наименование вещества",
                              "Количество", "Единица измерения"},
                             {}};
    // Each record is parsed once and feeds two sheets. The number i + 1 stands in both, and ties a
    // component to its waste even where two wastes share a name.
    for (size_t i = 0; i < data.records.size(); ++i) {
        const WasteRecord record = parseStoredRecord(*data.records[i]);
        std::vector<WorkbookCell> row = {count(i + 1)};
        for (int line = 0; line < WasteRecord::HeadLines; ++line) {
            const std::string& value = record.head[static_cast<size_t>(line)];
            row.push_back(line == WasteRecord::Code ? code(value) : text(value));
        }
        row.push_back(text(joinedProperties(record.properties)));
        row.push_back(text(hazardClassText(record.hazardClass)));
        // With nothing counted the cell is an empty text, not 0, so a missing total does not read
        // as a total of zero. The cell is still pushed to keep the row as long as its captions.
        const CompositionTotal total = compositionTotal(record.components);
        row.push_back(total.counted > 0
                          ? WorkbookCell::ofNumber(total.percent, formatPercent(total.percent))
                          : text(""));
        records.rows.push_back(std::move(row));
        // The empty placeholder row of a composition is no component.
        for (const Component& c : record.components) {
            if (!c.substance.empty())
                components.rows.push_back({count(i + 1), text(record.head[WasteRecord::Name]),
                                           text(c.substance), quantity(c.quantity), text(c.unit)});
        }
    }
    workbook.sheets.push_back(std::move(records));
    workbook.sheets.push_back(std::move(components));

    WorkbookSheet consumption{"Отходы потребления", {"№", "Код отхода", "Наименование отхода"}, {}};
    // A blank pair is how the file says that the list is empty.
    for (const ConsumptionEntry& entry : data.consumption) {
        // The number comes from the rows kept so far, not from the position in the file: when the
        // second of three entries is blank, the others are numbered 1 and 2.
        if (!trimBlanks(entry.code).empty() || !trimBlanks(entry.name).empty())
            consumption.rows.push_back(
                {count(consumption.rows.size() + 1), code(entry.code), text(entry.name)});
    }
    workbook.sheets.push_back(std::move(consumption));

    const std::string shortName = trimBlanks(data.producer[kShortNameLine]);
    workbook.title =
        "Исходные данные об отходах: " + shortName + ", ИНН " + trimBlanks(data.producer[kInnLine]);
    workbook.company = trimBlanks(data.producer[kFullNameLine]);
    workbook.author = program;
    workbook.comments = "Записано программой " + program + " из рабочих файлов предприятия.";
    return workbook;
}

ExportOutcome exportWorkbook(const Folder& folder, const std::string& program)
{
    using Kind = ExportOutcome::Kind;
    // The check also supplies the file name used below, so it has to come first. Any result but
    // Passed goes back unchanged, before the data is read or a file written.
    ExportOutcome outcome = checkSectionsAndInn(folder, Product::Workbook);
    if (outcome.kind != Kind::Passed)
        return outcome;
    SavedData data;
    // The workbook is built and written only after a good read; a failure of either step ends in
    // the one test below.
    Status status = readSavedData(folder, data);
    if (status.isOk())
        status = writeWorkbook(folder, outcome.fileName, buildWorkbook(data, program));
    if (!status.isOk())
        return {Kind::Failed, status.text()};
    // The outcome of the check is reused, so the file name stays in it for the caller.
    outcome.kind = Kind::Written;
    outcome.message = workbookDoneMessage(outcome.fileName);
    return outcome;
}
