#pragma once

#include <QPagedPaintDevice>
#include <QString>

// What the report's document is called, in a PDF's properties and a print queue.
inline const QString kReportTitle = QStringLiteral("Исходные данные об отходах");

// Gives the report's pages to `device`: A4, upright, with margins of 15 mm at the sides and
// 10 mm above and below, as the PDF has always had them.
inline void setReportPages(QPagedPaintDevice& device)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(15, 10, 15, 10), QPageLayout::Millimeter);
}
