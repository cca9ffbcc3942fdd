/*
 * Converts between the bytes of a record file and a WasteRecord. Reading goes through
 * readRecordLines, which splits the lines into views, and parseRecord then turns those into owned
 * texts; writing goes through recordLines, whether the result is a file or bytes in memory. The
 * layout is six head lines, the properties up to the marker, the class, then triples to the end.
 * The folder-wide functions rest on countRecordFiles for the highest number and then read the
 * files by number.
 */
#include "core/production_waste/record_file.h"

#include "core/workfile/cp1251.h"
#include "core/workfile/directory.h"
#include "core/workfile/reader.h"
#include "core/workfile/text.h"
#include "core/workfile/writer.h"

#include <string_view>

std::string recordFileName(int number)
{
    return std::string(kRecordFilePrefix) + std::to_string(number);
}

RecordLines readRecordLines(LineReader& file, FirstPropertyLine firstLine)
{
    RecordLines record;
    for (auto& line : record.head)
        line = file.readRawLine();
    std::string_view line = file.readRawLine();
    bool compare = firstLine == FirstPropertyLine::Compared;
    for (;;) {
        if (compare && line == kPropertiesEnd) {
            record.markerFound = true;
            break;
        }
        // The line is stored before the end is tested, so a file without the marker keeps its last
        // line as a property.
        record.properties.push_back(line);
        if (file.atEnd())
            break;
        line = file.readRawLine();
        compare = true;
    }
    // Without the marker nothing tells where the class would stand, so the class and the
    // components stay empty.
    if (!record.markerFound)
        return record;
    record.hazardClass = file.readRawLine();
    while (!file.atEnd()) {
        // A braced list is read from left to right.
        record.components.push_back({file.readRawLine(), file.readRawLine(), file.readRawLine()});
    }
    return record;
}

void parseRecord(LineReader& file, FirstPropertyLine firstLine, WasteRecord& record)
{
    const RecordLines lines = readRecordLines(file, firstLine);
    // Clears what the caller's record held, since the lists below are appended to.
    record = WasteRecord();
    for (size_t i = 0; i < lines.head.size(); ++i)
        record.head[i] = file.text(lines.head[i]);
    for (const std::string_view property : lines.properties)
        record.properties.push_back(file.text(property));
    record.markerFound = lines.markerFound;
    record.hazardClass = file.text(lines.hazardClass);
    for (const auto& [substance, quantity, unit] : lines.components)
        record.components.push_back({file.text(substance), file.text(quantity), file.text(unit)});
}

// The views point into `bytes`, which must outlive the result; the reader itself may go.
RecordLines storedRecordLines(std::string_view bytes)
{
    LineReader lines = LineReader::over(bytes, LineText::Raw);
    return readRecordLines(lines, FirstPropertyLine::Compared);
}

WasteRecord parseStoredRecord(const std::string& bytes)
{
    WasteRecord record;
    LineReader lines = LineReader::over(bytes);
    parseRecord(lines, FirstPropertyLine::Compared, record);
    return record;
}

Status readRecordFile(const Folder& folder, int number, FirstPropertyLine firstLine,
                      WasteRecord& record, LineText text, KnownContent* known)
{
    return parseFile(
        folder, recordFileName(number), text,
        [&](LineReader& lines) { parseRecord(lines, firstLine, record); }, known);
}

namespace {

std::vector<std::string> recordLines(const WasteRecord& record)
{
    std::vector<std::string> lines(record.head.begin(), record.head.end());
    if (record.properties.empty())
        lines.emplace_back();
    lines.insert(lines.end(), record.properties.begin(), record.properties.end());
    lines.emplace_back(kPropertiesEnd);
    lines.push_back(record.hazardClass);
    // One triple of empty texts stands in for an empty list, so the shortest record has 6 + 1 + 1
    // + 1 + 3 = 12 lines. Both sides of the choice below are const vectors, so the record's list
    // is referred to and not copied.
    const std::vector<Component> placeholder(1);
    for (const auto& c : record.components.empty() ? placeholder : record.components) {
        lines.push_back(c.substance);
        lines.push_back(c.quantity);
        lines.push_back(c.unit);
    }
    return lines;
}

} // namespace

Status writeRecordFile(const Folder& folder, int number, const WasteRecord& record,
                       Existing existing, KnownContent* known)
{
    return writeWorkFile(folder, recordFileName(number), recordLines(record), existing, known);
}

std::string recordBytes(const WasteRecord& record)
{
    std::string bytes;
    encodeLines(recordLines(record), bytes);
    return bytes;
}

LoadedRecords loadStoredRecords(const Folder& folder)
{
    LoadedRecords loaded;
    loaded.status = countRecordFiles(folder, loaded.count);
    // Stops at the first failure, so records[n - 1] is always record n. With files 1, 2 and 4 the
    // count is 4, two records are kept and the status tells of file 3.
    for (int n = 1; loaded.status.isOk() && n <= loaded.count; ++n) {
        std::string bytes;
        loaded.status = readFileBytes(folder, recordFileName(n), bytes);
        if (loaded.status.isOk())
            loaded.records.push_back(std::make_shared<const std::string>(std::move(bytes)));
    }
    return loaded;
}

std::string_view rawLineOf(std::string_view bytes, int index)
{
    LineReader lines = LineReader::over(bytes, LineText::Raw);
    // Lines have no index, so each call walks from the start of the bytes.
    for (int line = 0; line < index; ++line)
        lines.readRawLine();
    return lines.readRawLine();
}

std::string lineOf(std::string_view bytes, int index)
{
    return cp1251::decode(rawLineOf(bytes, index));
}

Status countRecordFiles(const Folder& folder, int& count)
{
    count = 0;
    for (const auto& name : entriesStartingWith(folder, kRecordFilePrefix)) {
        // At most three characters are read, in line with kMaxRecordNumber: "tmp2.12" gives 12,
        // and "tmp2.1234" gives 123.
        const std::string suffix = name.substr(std::string_view(kRecordFilePrefix).size(), 3);
        int number = 0;
        if (!parseInteger(suffix, number))
            return Status::error("'" + suffix + "' is not a valid integer value.").about(name);
        // The maximum makes the order of the folder's entries irrelevant and hides gaps: files 1
        // and 7 give 7.
        count = std::max(count, number);
    }
    return Status::ok();
}

std::string hazardClassText(const std::string& stored)
{
    // The length is tested first, so "4" gets its name while "", "6" and "04" come back as stored.
    if (stored.size() == 1 && stored[0] >= '0' && stored[0] < '0' + kHazardClassCount)
        return stored + " — " + kHazardClassNames[stored[0] - '0'];
    return stored;
}
