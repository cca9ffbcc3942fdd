#include "core/export/workbook.h"

#include "core/export/export_messages.h"
#include "core/workfile/library_file.h"
#include "core/workfile/platform.h"
#include "core/workfile/reader.h"
#include "core/workfile/writer.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <string_view>

namespace {

// A column is at least this wide and at most this wide, in characters.
constexpr double kNarrowestColumn = 6;
constexpr double kWidestColumn = 60;
// The paper the sheets are laid out for, as the format numbers it, and how many characters of
// the columns' widths an upright page of it takes.
constexpr uint8_t kA4 = 9;
constexpr double kPortraitWidth = 90;

size_t characters(const std::string& utf8)
{
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The first `count` characters of UTF-8 text.
std::string firstCharacters(const std::string& utf8, size_t count)
{
    size_t seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && seen++ == count)
            return utf8.substr(0, i);
    }
    return utf8;
}

// Writes the sheets into the open workbook; the first error of the library, if any.
lxw_error fillWorkbook(lxw_workbook* book, const Workbook& workbook)
{
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    for (const WorkbookSheet& sheet : workbook.sheets) {
        lxw_worksheet* page = workbook_add_worksheet(book, sheet.name.c_str());
        if (!page)
            return LXW_ERROR_MEMORY_MALLOC_FAILED;
        // The filter's button takes room beside a caption.
        std::vector<double> widths;
        for (size_t c = 0; c < sheet.captions.size(); ++c) {
            widths.push_back(static_cast<double>(characters(sheet.captions[c])) + 3);
            if (lxw_error e = worksheet_write_string(page, 0, static_cast<lxw_col_t>(c),
                                                     sheet.captions[c].c_str(), bold))
                return e;
        }
        for (size_t r = 0; r < sheet.rows.size(); ++r) {
            const auto row = static_cast<lxw_row_t>(r + 1);
            for (size_t c = 0; c < sheet.rows[r].size(); ++c) {
                const WorkbookCell& cell = sheet.rows[r][c];
                const auto column = static_cast<lxw_col_t>(c);
                const size_t length = characters(cell.text);
                widths[c] = std::max(widths[c], static_cast<double>(length) + 1);
                lxw_error e = LXW_NO_ERROR;
                if (cell.isNumber) {
                    e = worksheet_write_number(page, row, column, cell.number, nullptr);
                } else if (length <= kWorkbookCellLimit) {
                    e = worksheet_write_string(page, row, column, cell.text.c_str(), nullptr);
                } else {
                    // A cell holds no more; the note on it says that the value goes on.
                    e = worksheet_write_string(
                        page, row, column, firstCharacters(cell.text, kWorkbookCellLimit).c_str(),
                        nullptr);
                    const std::string note =
                        "Значение сокращено до " + std::to_string(kWorkbookCellLimit) +
                        " знаков: в рабочем файле их " + std::to_string(length) + ".";
                    if (!e)
                        e = worksheet_write_comment(page, row, column, note.c_str());
                }
                if (e)
                    return e;
            }
        }
        double total = 0;
        for (size_t c = 0; c < widths.size(); ++c) {
            const auto column = static_cast<lxw_col_t>(c);
            const double width = std::clamp(widths[c], kNarrowestColumn, kWidestColumn);
            total += width;
            if (lxw_error e = worksheet_set_column(page, column, column, width, nullptr))
                return e;
        }
        // Ready to print: A4, across the page where the columns are wider than it is, one page
        // wide, the caption row on every page, the grid printed.
        worksheet_set_paper(page, kA4);
        if (total > kPortraitWidth)
            worksheet_set_landscape(page);
        worksheet_fit_to_pages(page, 1, 0);
        worksheet_gridlines(page, LXW_SHOW_ALL_GRIDLINES);
        if (lxw_error e = worksheet_repeat_rows(page, 0, 0))
            return e;
        worksheet_freeze_panes(page, 1, 0);
        if (lxw_error e =
                worksheet_autofilter(page, 0, 0, static_cast<lxw_row_t>(sheet.rows.size()),
                                     static_cast<lxw_col_t>(sheet.captions.size() - 1)))
            return e;
    }
    lxw_doc_properties properties{};
    std::string title = workbook.title, company = workbook.company, author = workbook.author,
                comments = workbook.comments;
    properties.title = title.data();
    properties.company = company.data();
    properties.author = author.data();
    properties.comments = comments.data();
    return workbook_set_properties(book, &properties);
}

// Whether `bytes` are a whole zip archive, as a workbook is: the header of its first entry at
// the start, and near the end the record that ends the archive's directory (22 bytes and a
// comment of at most 65535).
bool isWholeZip(const std::string& bytes)
{
    constexpr std::string_view kFirstEntry("PK\x03\x04", 4);
    constexpr std::string_view kDirectoryEnd("PK\x05\x06", 4);
    constexpr size_t kDirectoryEndSize = 22;
    if (!bytes.starts_with(kFirstEntry) || bytes.size() < kFirstEntry.size() + kDirectoryEndSize)
        return false;
    const size_t end = bytes.rfind(kDirectoryEnd, bytes.size() - kDirectoryEndSize);
    return end != std::string::npos && bytes.size() - end <= kDirectoryEndSize + 65535;
}

} // namespace

Status writeWorkbook(const Folder& folder, const std::string& fileName, const Workbook& workbook)
{
    if (Status replaceable = checkReplaceable(folder, fileName); !replaceable.isOk())
        return replaceable;
    // The library writes a file by its name: it gets one in a folder of this process's own,
    // and what it wrote is then put in place as every file is, so that a failure or a crash
    // leaves any earlier file of the name untouched.
    const LibraryFile scratch(folder, workbookScratchName(fileName), fileName);
    if (!scratch.status().isOk())
        return scratch.status();
    lxw_error error = LXW_NO_ERROR;
    // The library writes numbers with the C library, which would take the desktop's decimal
    // comma and make the file unreadable; its notes of a failure are the program's to tell.
    platform::withoutErrorOutput([&] {
        platform::withPlainNumbers([&] {
            lxw_workbook_options options{};
            lxw_workbook* book = workbook_new_opt(scratch.libraryName().c_str(), &options);
            if (!book) {
                error = LXW_ERROR_CREATING_XLSX_FILE;
                return;
            }
            error = fillWorkbook(book, workbook);
            const lxw_error closed = workbook_close(book);
            if (!error)
                error = closed;
        });
    });
    if (error)
        return Status::error(workbookLibraryFailureMessage(fileName, lxw_strerror(error)))
            .about(fileName);
    std::string bytes;
    if (Status read = scratch.read(bytes); !read.isOk())
        return read;
    if (!isWholeZip(bytes))
        return Status::error(incompleteWorkbookMessage(fileName)).about(fileName);
    return replaceFile(folder, fileName, bytes);
}
