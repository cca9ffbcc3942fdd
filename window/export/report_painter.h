#pragma once

#include "core/export/report.h"

#include <QPagedPaintDevice>

#include <functional>

// Told how many of `total` steps are done; answers false to stop.
using ReportProgress = std::function<bool(int done, int total)>;

// Draws the report onto the pages of `device` (a PDF file or a printer) of `resolution` dots per
// inch: a section starts on a new page when it does not fit on the rest of the current one, and
// one longer than a page runs on between the rows of its tables. Every page carries the report's
// page head above and "стр. N из M" below. The pages are laid out first and then drawn, each
// section one step of each. False when `progress` stopped it or the device could not be drawn
// on.
bool drawReport(QPagedPaintDevice& device, int resolution, const Report& report,
                const ReportProgress& progress);
