#pragma once

#include "workfile/status.h"

#include <string>

// Which sections have their working file on disk.
struct SavedSections {
    bool producer = false;    // "tmp1.1"
    bool production = false;  // "tmp2.1"
    bool consumption = false; // "tmp3.1"
};

SavedSections savedSections();

// The message naming every missing section, or empty when all are saved.
std::string missingSectionsMessage(const SavedSections& saved);

// The export file's name: the ИНН without blanks at its ends, and ".out".
std::string exportFileName(const std::string& inn);

// Writes the export file from the working files, `dateLine` last. The file appears only
// when complete: on any failure an earlier file of that name stays as it was.
Status writeExportFile(const std::string& fileName, const std::string& dateLine);

// The closing message that names the file written.
std::string exportDoneMessage(const std::string& fileName);
