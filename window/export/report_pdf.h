#pragma once

#include "core/export/report.h"
#include "core/workfile/status.h"

#include <functional>
#include <string>
#include <vector>

// Told how many of `total` steps are done; answers false to stop.
using ReportProgress = std::function<bool(int done, int total)>;

// Draws the report as an A4 PDF, its fonts embedded: a section starts on a new page when it
// does not fit on the rest of the current one, and one longer than a page runs on between the
// rows of its tables. Every page carries the report's page head above and "стр. N из M" below.
// The pages are laid out first and then drawn, each section one step of each. The file is
// written whole as `fileName` through the same temporary-file-and-rename path as every other
// file, and only when every section is done: when `progress` stops it, nothing is written and
// `stopped` is set.
Status writeReportPdf(const Folder& folder, const std::string& fileName, const Report& report,
                      const ReportProgress& progress, bool& stopped);
