#include "window/export/report_pdf.h"

#include "core/workfile/writer.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

Status writeReportPdf(const std::string& fileName, const std::string& html)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Исходные данные об отходах"));
        writer.setCreator(QStringLiteral("Тарвен"));
        QTextDocument document;
        QFont font;
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setPointSize(10);
        document.setDefaultFont(font);
        document.setHtml(QString::fromStdString(html));
        document.print(&writer);
    }
    return replaceFile(fileName, std::string(pdf.constData(), static_cast<size_t>(pdf.size())));
}
