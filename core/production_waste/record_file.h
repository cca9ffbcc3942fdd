#pragma once

#include "core/workfile/reader.h"
#include "core/workfile/status.h"
#include "core/workfile/writer.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The line that ends a record's hazard properties.
inline constexpr const char* kPropertiesEnd = "^ks";
inline constexpr int kMaxRecordNumber = 999;

struct Component {
    std::string substance;
    std::string quantity;
    std::string unit;
    bool operator==(const Component&) const = default;
};

// A production-waste record, as its file "tmp2.N" holds it line by line.
struct WasteRecord {
    enum Head { Name, Code, FkkoName, Aggregate, Form, Process, HeadLines };
    std::array<std::string, HeadLines> head;
    // The property lines before the marker, empty ones included.
    std::vector<std::string> properties;
    // False when the file ends before the marker (a file cut short or made by hand).
    bool markerFound = false;
    std::string hazardClass;
    // The triples after the class up to the end of the file.
    std::vector<Component> components;

    bool operator==(const WasteRecord&) const = default;
};

// The captions of a record's first six values, as the page labels them.
inline constexpr const char* kRecordHeadCaptions[WasteRecord::HeadLines] = {
    "Наименование отхода",  "Код отхода по ФККО", "Наименование отхода по ФККО",
    "Агрегатное состояние", "Физическая форма",   "Отходообразующий процесс"};

// The hazard classes by the number a record stores, "0" to "5".
inline constexpr int kHazardClassCount = 6;
inline constexpr const char* kHazardClassNames[kHazardClassCount] = {
    "Не определен",     "Чрезвычайно опасные", "Высокоопасные",
    "Умеренно опасные", "Малоопасные",         "Практически неопасные"};

// A stored hazard class as the report and the workbook give it: "4 — Малоопасные" for a class
// of the list, anything else as stored.
std::string hazardClassText(const std::string& stored);

// Whether line 7 is compared with the marker: the page and the preview do, the export
// takes it as a property line without looking.
enum class FirstPropertyLine { Compared, Taken };

// Record file N is named "tmp2.N".
inline constexpr const char* kRecordFilePrefix = "tmp2.";
std::string recordFileName(int number);

// A record's lines as they stand in its file's bytes, laid out as WasteRecord lays them out;
// nothing is copied, so a record of any size is looked through at once.
struct RecordLines {
    std::array<std::string_view, WasteRecord::HeadLines> head;
    std::vector<std::string_view> properties;
    bool markerFound = false;
    std::string_view hazardClass;
    // Substance, quantity and unit.
    std::vector<std::array<std::string_view, 3>> components;
};

// Takes a record file's lines. The property lines stop at the marker or at the end.
RecordLines readRecordLines(LineReader& lines, FirstPropertyLine firstLine);
void parseRecord(LineReader& lines, FirstPropertyLine firstLine, WasteRecord& record);
// The lines of a record whose file's bytes are `bytes`, as the page reads them.
RecordLines storedRecordLines(std::string_view bytes);
// A record from its file's bytes, as the page reads it.
WasteRecord parseStoredRecord(const std::string& bytes);
// Reads "tmp2.N"; `known`, when given, gets the bytes read.
Status readRecordFile(const Folder& folder, int number, FirstPropertyLine firstLine,
                      WasteRecord& record, LineText text = LineText::Decoded,
                      KnownContent* known = nullptr);

// Writes "tmp2.N" whole. No properties give one empty property line; no components give
// one empty triple. A new record passes Existing::Keep, so that it never replaces a file.
// `known`, when given, is what the window knows of the file: see KnownContent.
Status writeRecordFile(const Folder& folder, int number, const WasteRecord& record,
                       Existing existing = Existing::Replace, KnownContent* known = nullptr);

// The highest record number among the names beginning with "tmp2.", reading at most three
// characters after the prefix; 0 when there is none.
Status countRecordFiles(const Folder& folder, int& count);

// The bytes of the record files "tmp2.1" to "tmp2.N" as read or last written, shared so that a
// copy of the whole list costs little.
using StoredRecords = std::vector<std::shared_ptr<const std::string>>;

// The record files as read: N from countRecordFiles, the bytes of those read, and the failure
// that stopped the reading, the files read before it kept.
struct LoadedRecords {
    int count = 0;
    StoredRecords records;
    Status status = Status::ok();
};

// Reads each record file once, in number order.
LoadedRecords loadStoredRecords(const Folder& folder);

// The lines a record file of these bytes holds, as the program writes them.
std::string recordBytes(const WasteRecord& record);

// Line `index` (the first is 0) of a working file's bytes, as LineReader splits them; empty
// past the end. The bytes are searched, never copied.
std::string_view rawLineOf(std::string_view bytes, int index);
// The same line decoded.
std::string lineOf(std::string_view bytes, int index);
