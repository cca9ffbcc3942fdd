#pragma once

#include "core/export/report.h"
#include "core/workfile/status.h"
#include "window/export/report_painter.h"

#include <string>

// Draws the report as an A4 PDF, its fonts embedded, as drawReport lays it out. The file is
// written whole as `fileName` through the same temporary-file-and-rename path as every other
// file, and only when every section is done: when `progress` stops it, nothing is written and
// `stopped` is set.
Status writeReportPdf(const Folder& folder, const std::string& fileName, const Report& report,
                      const ReportProgress& progress, bool& stopped);
