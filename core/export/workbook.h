#pragma once

#include "core/export/data_check.h"
#include "core/export/export_file.h"
#include "core/workfile/folder.h"
#include "core/workfile/status.h"

#include <string>
#include <vector>

// One cell of a workbook: a text, or a number where a value reads as one.
struct WorkbookCell {
    std::string text;
    bool isNumber = false;
    double number = 0;

    static WorkbookCell ofText(std::string text) { return {std::move(text)}; }
    static WorkbookCell ofNumber(double number, std::string shown)
    {
        return {std::move(shown), true, number};
    }
    bool operator==(const WorkbookCell&) const = default;
};

// One sheet: its captions, which head the columns, and its rows.
struct WorkbookSheet {
    std::string name;
    std::vector<std::string> captions;
    std::vector<std::vector<WorkbookCell>> rows;
};

// Everything saved, as sheets, and what the workbook's properties say of it.
struct Workbook {
    std::vector<WorkbookSheet> sheets;
    std::string title;   // what the data is, and of which enterprise
    std::string company; // the enterprise's full name
    std::string author;  // the program that made it
    std::string comments;
};

// The workbook of the saved data: "Предприятие" (each producer field's caption and its value as
// the file holds it), "Отходы производства" (one row per record), "Состав" (one row per
// component, with its record's number and name) and "Отходы потребления" (code and name). Codes
// stay texts, blanks included; a record's number, a quantity that reads as a number and the
// composition's total in "%" are numbers. `program` names the program that made it.
Workbook buildWorkbook(const SavedData& data, const std::string& program);

// The most characters a cell of the format holds; a longer value is cut to it, with a note.
inline constexpr size_t kWorkbookCellLimit = 32767;

// Writes `workbook` as the Excel file `fileName` of the folder: a bold caption row frozen at
// the top of each sheet, an autofilter over it, column widths fitted to the texts. The file
// appears only when complete, through the same temporary-file-and-rename path as every other
// file; on any failure an earlier file of that name stays as it was.
Status writeWorkbook(const Folder& folder, const std::string& fileName, const Workbook& workbook);

// The workbook from the command line and from the button: the checks of every file named
// after the ИНН, then the workbook of the working files, `program` in its properties.
ExportOutcome exportWorkbook(const Folder& folder, const std::string& program);
