/*
 * Reads the saved data once and lays it out as sections of plain-text blocks, leaving page layout
 * to whoever prints them. The producer comes first, then one section per production waste, then
 * the consumption table in parts, the last of which also takes the signature lines. A heading
 * waits in `headed` until the next section is made and is moved into it, so it does not become a
 * section by itself. The check of the data runs on the same values at the end and adds a section
 * only when it has findings.
 */
#include "core/export/report.h"

#include "core/consumption_waste/consumption_file.h"
#include "core/export/data_check.h"
#include "core/producer/producer_record.h"
#include "core/production_waste/composition_total.h"
#include "core/production_waste/record_file.h"
#include "core/workfile/text.h"

#include <utility>

namespace {

using Kind = ReportBlock::Kind;

ReportBlock line(Kind kind, std::string text)
{
    // The text becomes the one cell of one row, so lines and tables share the same `rows` shape.
    return {kind, {{std::move(text)}}, false, {}};
}

// A table of captions and values.
ReportBlock captionTable()
{
    return {Kind::Table, {}, false, {35, 65}};
}

// `number` is the waste's position in the report counted from 1; it is not read from the record.
ReportSection recordSection(int number, const WasteRecord& record)
{
    ReportSection section = {
        line(Kind::Subheading, std::to_string(number) + ". " + record.head[WasteRecord::Name])};
    // The separator depends on what is already collected, so a skipped empty line leaves no stray
    // comma: "a", "", "b" gives "a, b".
    std::string properties;
    for (const auto& property : record.properties) {
        if (!property.empty())
            properties += (properties.empty() ? "" : ", ") + property;
    }
    // The name already stands in the subheading. Captions and head lines are matched by index
    // alone, so both must keep the same order.
    ReportBlock values = captionTable();
    for (int i = WasteRecord::Code; i < WasteRecord::HeadLines; ++i)
        values.rows.push_back({kRecordHeadCaptions[i], record.head[i]});
    values.rows.push_back({"Опасные свойства", properties});
    values.rows.push_back({"Класс опасности", hazardClassText(record.hazardClass)});
    section.push_back(std::move(values));
    ReportBlock components{Kind::Table,
                           {{"Наименование вещества", "Количество", "Единица измерения"}},
                           true,
                           {50, 25, 25}};
    for (const auto& c : record.components) {
        if (!c.substance.empty())
            components.rows.push_back({c.substance, c.quantity, c.unit});
    }
    // The heading row counts too, so a size of 1 means that no component has a substance; the
    // caption, the table and the total are then all left out.
    if (components.rows.size() > 1) {
        section.push_back(line(Kind::Text, "Состав отхода"));
        section.push_back(std::move(components));
        // The total of the quantities in "%", as the page shows it under the composition.
        if (const CompositionTotal total = compositionTotal(record.components); total.counted > 0)
            section.push_back(line(Kind::Text, "Итого: " + formatPercent(total.percent) + " %"));
    }
    return section;
}

} // namespace

Status buildReport(const Folder& folder, const std::string& date, Report& report)
{
    // A failed read returns before `report` is touched, so the caller's report stays as it was.
    SavedData data;
    if (Status status = readSavedData(folder, data); !status.isOk())
        return status;
    // These names bind to the members of SavedData in their declaration order; reordering the
    // members there changes what each name means here.
    const auto& [producer, records, consumption] = data;
    std::vector<ReportSection>& sections = report.sections;
    sections.clear();
    // The one date of the report, the day it was made, heads every page.
    report.pageHead = trimBlanks(producer[kShortNameLine]) + ", ИНН " +
                      trimBlanks(producer[kInnLine]) + ", отчет от " + date;
    ReportBlock producerValues = captionTable();
    for (int i = 0; i < kProducerValueCount; ++i)
        producerValues.rows.push_back({kProducerFields[i].caption, producer[i]});
    sections.push_back({line(Kind::Title, "Исходные данные об отходах"),
                        line(Kind::Heading, "Сведения о производителе отходов"),
                        std::move(producerValues)});
    // Each heading stays with the first section under it.
    ReportSection headed = {line(Kind::Heading, "Сведения об отходах производства")};
    // The exchange hands the heading to the first record and leaves `headed` empty, so later
    // records start with an empty section.
    for (size_t i = 0; i < records.size(); ++i) {
        ReportSection section = std::exchange(headed, ReportSection());
        for (ReportBlock& block :
             recordSection(static_cast<int>(i) + 1, parseStoredRecord(*records[i])))
            section.push_back(std::move(block));
        sections.push_back(std::move(section));
    }
    // With no records the production heading is still waiting here, and both headings then open
    // the first consumption section.
    headed.push_back(line(Kind::Heading, "Сведения об отходах потребления"));
    size_t i = 0;
    // The body runs once even for an empty list, so the headings and the signature have a section
    // to stand in. Numbering goes on across the parts: 85 entries give rows 1-40, 41-80 and 81-85,
    // while exactly 40 give one part.
    do {
        ReportBlock table{
            Kind::Table, {{"№", "Код отхода", "Наименование отхода"}}, true, {8, 20, 72}};
        for (size_t end = i + kConsumptionRowsPerSection; i < consumption.size() && i < end; ++i)
            table.rows.push_back({std::to_string(i + 1), consumption[i].code, consumption[i].name});
        ReportSection section = std::exchange(headed, ReportSection());
        section.push_back(std::move(table));
        sections.push_back(std::move(section));
    } while (i < consumption.size());
    // The signature closes the data; the findings, where there are any, follow on a page of
    // their own, headed as what they are: no part of the report, and never signed.
    ReportSection& closing = sections.back();
    // `closing` refers into `sections`, and a push there may move the elements, so the findings
    // are appended only after its last use.
    closing.push_back(line(Kind::Text, "Руководитель предприятия: " + producer[kHeadLine]));
    closing.push_back(line(Kind::Text, "Подпись: ________________   Расшифровка: "
                                       "______________________   Дата: ____________"));
    closing.push_back(line(Kind::Text, "М.П."));
    const std::vector<Finding> findings = checkAllData(producer, records, consumption);
    if (!findings.empty()) {
        ReportSection checked = {
            {Kind::PageBreak, {}, false, {}},
            line(Kind::Heading, "Замечания проверки данных"),
            line(Kind::Text, "Этот лист не входит в отчет и не подписывается: это не сведения об "
                             "отходах, а перечень того, что стоит исправить перед сдачей.")};
        for (const Finding& finding : findings)
            checked.push_back(line(Kind::Text, finding.text));
        sections.push_back(std::move(checked));
    }
    return Status::ok();
}
