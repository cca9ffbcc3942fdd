#pragma once

#include "core/workfile/status.h"

#include <string>

// Renders the report's HTML as an A4 PDF, its fonts embedded, and writes it whole as
// `fileName` through the same temporary-file-and-rename path as every other file.
Status writeReportPdf(const std::string& fileName, const std::string& html);
