/*
 * Draws the report into memory and hands the finished bytes to replaceFile, so a drawing that
 * fails or is stopped never reaches the file.
 */
#include "window/export/report_pdf.h"

#include "core/workfile/writer.h"
#include "window/export/report_pages.h"

#include <QBuffer>
#include <QPdfWriter>

Status writeReportPdf(const Folder& folder, const std::string& fileName, const Report& report,
                      const ReportProgress& progress, bool& stopped)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        setReportPages(writer);
        writer.setTitle(kReportTitle);
        writer.setCreator(QStringLiteral("Тарвен"));
        stopped = false;
        // False comes back both for a stop and for a device that cannot be drawn on; `stopped`
        // tells them apart.
        const bool drawn =
            drawReport(writer, writer.resolution(), report, [&](int done, int total) {
                stopped = !progress(done, total);
                return !stopped;
            });
        if (!drawn && !stopped)
            return Status::error("Отчет PDF не составлен: страницы не удалось нарисовать.");
    }
    // A stop counts as ok, so the caller has to look at `stopped`.
    if (stopped)
        return Status::ok();
    return replaceFile(folder, fileName,
                       std::string(pdf.constData(), static_cast<size_t>(pdf.size())));
}
