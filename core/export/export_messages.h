#pragma once

#include "core/export/export_file.h"
#include "core/workfile/folder.h"

#include <string>

// What the export and the report tell the user. The texts are reproduced exactly as the program
// has always shown them, misspellings included ("Незаполнены"): users and their instructions know
// them word for word.

// The saved ИНН is empty.
inline constexpr char kInnMissing[] = "Введите ИНН предприятия!";
// The saved ИНН holds something other than digits with blanks between them.
inline constexpr char kInnNotDigits[] =
    "Внимание!\rИНН предприятия может состоять только из цифр.\rЭкспортный файл не записан.";

// The message naming every missing section, or empty when all are saved.
std::string missingSectionsMessage(const SavedSections& saved);

// Record `number` has no end of its hazard-property list, so its lines cannot be told apart.
std::string recordWithoutMarkerMessage(int number);

// The file `product` writes, as a refusal names it: "экспортный файл", "отчет PDF", "файл
// таблицы Excel". Printing writes none.
std::string writtenFileName(Product product);
// "экспортный файл не записан", "отчет не напечатан": that `product` was not made.
std::string notWritten(Product product);

// Refuses to write `product` while an interrupted deletion, or its taking back (`restoring`),
// waits to be finished.
std::string unfinishedDeletionRefusal(Product product, bool restoring);

// The closing message that names the export file written.
std::string exportDoneMessage(const std::string& fileName);
// The closing message that names the report file written.
std::string reportDoneMessage(const std::string& fileName);
// The closing message that names the workbook written.
std::string workbookDoneMessage(const std::string& fileName);
// Says that the workbook `fileName` was not written because the library that makes it failed;
// `detail` is the library's own words for what went wrong.
std::string workbookLibraryFailureMessage(const std::string& fileName, const std::string& detail);
// Says that the workbook `fileName` was not written because what the library made is not a
// whole workbook.
std::string incompleteWorkbookMessage(const std::string& fileName);

// What the closing message of the export or the report adds in the window: the whole path of
// the file `fileName` written in `folder` and, when the folder holds files of the same
// `extension` named after another ИНН, their names, so that the file to hand over is plain.
std::string writtenFileNote(const Folder& folder, const std::string& fileName,
                            const std::string& extension);
