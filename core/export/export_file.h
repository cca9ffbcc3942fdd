#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/status.h"

#include <cstddef>
#include <string>

// The positions of the ИНН field; a longer ИНН names no file.
inline constexpr std::size_t kInnPositions = 12;

// Which sections have their working file on disk.
struct SavedSections {
    bool producer = false;    // "tmp1.1"
    bool production = false;  // "tmp2.1"
    bool consumption = false; // "tmp3.1"
};

SavedSections savedSections(const Folder& folder);

// A file named after the ИНН: the ИНН without blanks at its ends, and `extension`. Only
// digits with blanks between them, in at most the 12 positions of the ИНН field, make a name;
// anything else is refused, so that no path, control character or NUL ever reaches a file
// name and the export's line "1.03" always holds the number the file is named after.
Status fileNameForInn(const std::string& inn, const std::string& extension, std::string& fileName);
// The export file's name: fileNameForInn with ".out".
Status exportFileName(const std::string& inn, std::string& fileName);

// Writes the export file named after `inn` from the working files, `dateLine` last. The file
// appears only when complete: on any failure an earlier file of that name stays as it was.
Status writeExportFile(const Folder& folder, const std::string& inn, const std::string& dateLine);

// The files written from the working files, each named after the ИНН.
enum class Product {
    Export,   // "<ИНН>.out"
    Report,   // "<ИНН>.pdf"
    Workbook, // "<ИНН>.xlsx"
    Print     // the report on paper: no file, the same checks as the report's
};

// The extension of the file named after the ИНН, ".pdf" for the printed report.
std::string extensionOf(Product product);

// The name under which the workbook `fileName` is made before it is put in place: a folder of
// the program's own, for the library that makes it.
std::string workbookScratchName(const std::string& fileName);
// Removes what a product's writing that a kill or a power cut stopped left behind: the
// temporary files of the export and the report, and the workbook's scratch folder, each named
// after an ИНН.
void removeProductLeftovers(const Folder& folder);

// How an export ended, and the message that says so.
struct ExportOutcome {
    enum class Kind {
        Passed,  // the checks before writing passed; no message
        Written, // the file was written: the closing message
        Refused, // a deletion waits to be finished, a section is missing or the ИНН is empty;
                 // nothing was written
        Failed   // a file failure or an ИНН that names no file; nothing was written
    };
    Kind kind;
    std::string message;
    // Once the checks passed: the ИНН line of "tmp1.1" and the name of the file it gives.
    std::string innLine{};
    std::string fileName{};
};

// The checks before a file named after the producer's ИНН is written from the working files:
// no deletion waiting to be finished, every section saved, and the ИНН as "tmp1.1" stores it
// (its line 3, which the export copies) given and naming a file.
ExportOutcome checkSectionsAndInn(const Folder& folder, Product product);

// The export, the same from the button and from the command line: the sections check, the
// ИНН check, then the file.
ExportOutcome exportWorkingFiles(const Folder& folder, const std::string& dateLine);
