#include "core/export/workbook.h"

#include "core/workfile/file_ops.h"
#include "core/workfile/platform.h"
#include "core/workfile/reader.h"
#include "core/workfile/writer.h"

#include <xlsxwriter.h>

#include <algorithm>

namespace {

// A column is at least this wide and at most this wide, in characters.
constexpr double kNarrowestColumn = 6;
constexpr double kWidestColumn = 60;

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

Status libraryFailure(lxw_error error)
{
    return Status::error(std::string("Таблица Excel не составлена: ") + lxw_strerror(error) + ".");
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
        for (size_t c = 0; c < widths.size(); ++c) {
            const auto column = static_cast<lxw_col_t>(c);
            if (lxw_error e = worksheet_set_column(
                    page, column, column, std::clamp(widths[c], kNarrowestColumn, kWidestColumn),
                    nullptr))
                return e;
        }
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

// Has the library write the workbook into the file `scratch` of the folder, made afresh.
Status writeWithLibrary(const Folder& folder, const std::string& scratch, const Workbook& workbook)
{
    // The file is created here, never through a link planted under its name; the library then
    // writes into it.
    if (Status made = writeTemporaryFile(folder, scratch, ""); !made.isOk())
        return made;
    lxw_error error = LXW_NO_ERROR;
    // The library writes numbers with the C library, which would take the desktop's decimal
    // comma and make the file unreadable.
    platform::withPlainNumbers([&] {
        lxw_workbook_options options{};
        lxw_workbook* book = workbook_new_opt(folder.pathOf(scratch).c_str(), &options);
        if (!book) {
            error = LXW_ERROR_CREATING_XLSX_FILE;
            return;
        }
        error = fillWorkbook(book, workbook);
        const lxw_error closed = workbook_close(book);
        if (!error)
            error = closed;
    });
    return error ? libraryFailure(error) : Status::ok();
}

} // namespace

Status writeWorkbook(const Folder& folder, const std::string& fileName, const Workbook& workbook)
{
    if (Status replaceable = checkReplaceable(folder, fileName); !replaceable.isOk())
        return replaceable;
    // The library writes a file by its name; what it wrote is then put in place as every file
    // is, so that a failure or a crash leaves any earlier file of the name untouched.
    const std::string scratch = temporaryNameFor(fileName + ".zip");
    std::string bytes;
    Status status = writeWithLibrary(folder, scratch, workbook);
    if (status.isOk())
        status = readWrittenFile(folder, scratch, bytes);
    removeFile(folder, scratch);
    if (!status.isOk())
        return status;
    return replaceFile(folder, fileName, bytes);
}
