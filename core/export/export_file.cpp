/*
 * Builds the export file from the saved working files, names products after the ИНН, and clears
 * away their unfinished temporary files. exportWorkingFiles runs checkSectionsAndInn first and
 * writes only if it passed. writeExportFile then gathers producer, records, consumption wastes and
 * date line, in that order, in one ExportLines in memory, and touches the target only when all of
 * them succeeded. The values are read as raw bytes both for the check and for the writing, so the
 * file's name and its ИНН line come from the same text.
 */
#include "core/export/export_file.h"

#include "core/consumption_waste/consumption_file.h"
#include "core/export/export_messages.h"
#include "core/producer/producer_record.h"
#include "core/production_waste/record_delete.h"
#include "core/production_waste/record_file.h"
#include "core/workfile/cp1251.h"
#include "core/workfile/directory.h"
#include "core/workfile/file_messages.h"
#include "core/workfile/library_file.h"
#include "core/workfile/text.h"
#include "core/workfile/writer.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The ordinal of a record or entry in its keys: "01" to "09", then "10", "11", ..., "100".
std::string ordinal(int n)
{
    std::string text = std::to_string(n);
    if (n < 10)
        text.insert(text.begin(), '0');
    return text;
}

// The export file's bytes. Values are the working files' lines as their bytes stand, so
// nothing is decoded and encoded again on the way; the keys are ASCII.
class ExportLines {
public:
    // One line is the key, a blank, the value and CR LF: "2.16.01 123456789". An empty value still
    // gets its line.
    void add(const std::string& key, const std::string& value)
    {
        m_bytes.append(key).append(" ").append(value).append("\r\n");
    }
    void addLine(const std::string& bytes) { m_bytes.append(bytes).append("\r\n"); }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

Status addProducer(const Folder& folder, ExportLines& out)
{
    ProducerRecord record;
    const Status status = readProducerFile(folder, record, LineText::Raw);
    if (!status.isOk())
        return status;
    // Keys count from 1 and the array from 0, so the third value, record[2], goes out as "1.03".
    for (int k = 1; k <= kProducerValueCount; ++k)
        out.add("1." + ordinal(k), record[k - 1]);
    return Status::ok();
}

// Keys follow the order of the fields, so the composition comes before the aggregate state.
Status addRecord(const Folder& folder, ExportLines& out, int n)
{
    WasteRecord record;
    const Status status =
        readRecordFile(folder, n, FirstPropertyLine::Taken, record, LineText::Raw);
    if (!status.isOk())
        return status;
    // Without the marker the end of the hazard properties is unknown, and later lines could go out
    // under wrong keys; the whole export stops instead.
    if (!record.markerFound) {
        return Status::error(recordWithoutMarkerMessage(n));
    }
    const std::string nn = ordinal(n);
    out.add("2.15." + nn, record.head[WasteRecord::Name]);
    out.add("2.16." + nn, record.head[WasteRecord::Code]);
    out.add("2.17." + nn, record.head[WasteRecord::FkkoName]);
    // The three lines of a substance share one key, so only their order tells substance, quantity
    // and unit apart. A row without a substance is left out whole, to keep the lines in threes.
    for (const auto& c : record.components) {
        if (c.substance.empty())
            continue;
        out.add("2.18." + nn, c.substance);
        out.add("2.18." + nn, c.quantity);
        out.add("2.18." + nn, c.unit);
    }
    out.add("2.19." + nn, record.head[WasteRecord::Aggregate]);
    out.add("2.20." + nn, record.head[WasteRecord::Form]);
    out.add("2.21." + nn, record.head[WasteRecord::Process]);
    for (const auto& property : record.properties) {
        if (!property.empty())
            out.add("2.22." + nn, property);
    }
    out.add("2.23." + nn, record.hazardClass);
    return Status::ok();
}

Status addConsumption(const Folder& folder, ExportLines& out)
{
    std::vector<ConsumptionEntry> entries;
    const Status status = readConsumptionFile(folder, entries, LineText::Raw);
    if (!status.isOk())
        return status;
    // Entries are numbered by their place in the list; entry 1 gives "3.24.01" and "3.25.01".
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string nn = ordinal(static_cast<int>(i) + 1);
        out.add("3.24." + nn, entries[i].code);
        out.add("3.25." + nn, entries[i].name);
    }
    return Status::ok();
}

} // namespace

SavedSections savedSections(const Folder& folder)
{
    // The first record's file stands for the whole production section. The order must match the
    // fields of SavedSections: all are bool, so a swap would compile unnoticed.
    return {entryExists(folder, kProducerFileName), entryExists(folder, recordFileName(1)),
            entryExists(folder, kConsumptionFileName)};
}

Status fileNameForInn(const std::string& inn, const std::string& extension, std::string& fileName)
{
    const bool digitsAndBlanks = std::all_of(
        inn.begin(), inn.end(), [](char c) { return (c >= '0' && c <= '9') || c == ' '; });
    const std::string trimmed = trimBlanks(inn);
    // The length is taken before trimming: ten digits with a blank at each end fill 12 positions
    // and pass, while one more blank is refused. Blanks alone trim to nothing and are refused too.
    // `fileName` is set only on success.
    if (trimmed.empty() || !digitsAndBlanks || inn.size() > kInnPositions)
        return Status::error(kInnNotDigits);
    fileName = trimmed + extension;
    return Status::ok();
}

Status exportFileName(const std::string& inn, std::string& fileName)
{
    return fileNameForInn(inn, ".out", fileName);
}

Status writeExportFile(const Folder& folder, const std::string& inn, const std::string& dateLine)
{
    std::string fileName;
    // The name is settled before any working file is read, so an ИНН that names no file fails at
    // once.
    Status named = exportFileName(inn, fileName);
    if (!named.isOk())
        return named;
    ExportLines out;
    Status status = addProducer(folder, out);
    int count = 0;
    if (status.isOk())
        status = countRecordFiles(folder, count);
    // The status is part of the loop's condition, so the first record that fails ends the loop and
    // its error is the one returned.
    for (int n = 1; status.isOk() && n <= count; ++n)
        status = addRecord(folder, out, n);
    if (status.isOk())
        status = addConsumption(folder, out);
    if (!status.isOk())
        return status;
    // The values added above are already the files' bytes; the date line comes as program text and
    // has to be encoded to match them.
    const auto date = cp1251::encode(dateLine);
    if (!date)
        return Status::error(kUnencodableText);
    out.addLine(*date);
    return replaceFile(folder, fileName, out.bytes());
}

std::string extensionOf(Product product)
{
    switch (product) {
    case Product::Export: return ".out";
    case Product::Workbook: return ".xlsx";
    // Printing shares the report's extension, so its ИНН goes through the same name check although
    // no file is written.
    case Product::Report:
    case Product::Print: break;
    }
    return ".pdf";
}

std::string workbookScratchName(const std::string& fileName)
{
    // For "1234567890.xlsx" the temporary name is made from "1234567890.xlsx.zip".
    // removeProductLeftovers looks for that ".xlsx.zip", so the two must change together.
    return temporaryNameFor(fileName + ".zip");
}

void removeProductLeftovers(const Folder& folder)
{
    // The lengths of what a temporary name adds in front and in all, measured on an empty name.
    // With "~" and ".part" they are 1 and 6, which leaves 14 of the 20 characters of
    // "~1234567890.pdf.part".
    const size_t before = temporaryNameStart("").size();
    const size_t around = temporaryNameFor("").size();
    for (const std::string& name : entriesStartingWith(folder, temporaryNameStart(""))) {
        // Must come before the subtraction below, which is unsigned and would wrap on a name
        // shorter than `around`.
        if (!isTemporaryName(name))
            continue;
        // The name the leftover stands for: "~1234567890.pdf.part" for "1234567890.pdf".
        const std::string_view written =
            std::string_view(name).substr(before, name.size() - around);
        for (const std::string_view extension : {".out", ".pdf", ".xlsx", ".xlsx.zip"}) {
            const std::string_view stem =
                written.substr(0, written.size() - std::min(written.size(), extension.size()));
            // Only digits and blanks before a product's extension count, the form fileNameForInn
            // gives; temporary files of other names stay.
            if (written.ends_with(extension) && !stem.empty() &&
                stem.find_first_not_of("0123456789 ") == std::string_view::npos) {
                LibraryFile::removeLeftover(folder, name);
                break;
            }
        }
    }
}

ExportOutcome checkSectionsAndInn(const Folder& folder, Product product)
{
    using Kind = ExportOutcome::Kind;
    // Asked first, since in a folder that is gone every section would look merely unsaved.
    if (const Status present = checkFolderPresent(folder); !present.isOk())
        return {Kind::Failed, present.text()};
    // Until an interrupted deletion is finished the records are out of order.
    if (entryExists(folder, kDeleteJournal))
        return {Kind::Refused, unfinishedDeletionRefusal(product, journalIsRestore(folder))};
    const std::string missing = missingSectionsMessage(savedSections(folder));
    if (!missing.empty())
        return {Kind::Refused, missing};
    ProducerRecord producer;
    const Status read = readProducerFile(folder, producer, LineText::Raw);
    if (!read.isOk())
        return {Kind::Failed, read.text()};
    const std::string& inn = producer[kInnLine];
    // fileNameForInn would refuse a blank ИНН too, but as a failure with the message about digits;
    // here the user is asked to enter it.
    if (trimBlanks(inn).empty())
        return {Kind::Refused, kInnMissing};
    std::string fileName;
    const Status named = fileNameForInn(inn, extensionOf(product), fileName);
    if (!named.isOk())
        return {Kind::Failed, named.text()};
    return {Kind::Passed, {}, inn, fileName};
}

ExportOutcome exportWorkingFiles(const Folder& folder, const std::string& dateLine)
{
    const ExportOutcome checked = checkSectionsAndInn(folder, Product::Export);
    if (checked.kind != ExportOutcome::Kind::Passed)
        return checked;
    // The ИНН line is passed on untrimmed; writeExportFile derives the same name from it again.
    const Status status = writeExportFile(folder, checked.innLine, dateLine);
    if (!status.isOk())
        return {ExportOutcome::Kind::Failed, status.text()};
    return {ExportOutcome::Kind::Written, exportDoneMessage(checked.fileName), checked.innLine,
            checked.fileName};
}
