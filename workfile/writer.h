#pragma once

#include "workfile/status.h"

#include <string>
#include <vector>

// Writes `lines` (UTF-8) as a working file: Windows-1251, each line ended by CR LF.
// The text goes to a temporary file beside `path` that is renamed over it only when every
// line is written and the file is closed, so a failure leaves the previous file untouched.
Status writeWorkFile(const std::string& path, const std::vector<std::string>& lines);

// The same for bytes already encoded.
Status replaceFile(const std::string& path, const std::string& bytes);

// The name of the temporary file used while `path` is written; it never looks like a
// working file, a record file or an export file.
std::string temporaryNameFor(const std::string& path);
