#include "window/export/report_pdf.h"

#include "core/workfile/writer.h"
#include "window/widgets/layout.h"
#include "window/widgets/long_text.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>

namespace {

using Kind = ReportBlock::Kind;

// A cell shows this much of a value at most, so that no row outgrows a page.
constexpr int kLongestCellText = 3000;

// Lays out and draws the report straight onto the pages: a document renderer takes many times
// as long for a report of hundreds of wastes.
class ReportPainter {
public:
    explicit ReportPainter(QPdfWriter& writer)
        : m_writer(writer), m_painter(&writer),
          m_page(writer.pageLayout().paintRectPixels(writer.resolution()).size()),
          m_millimetre(writer.resolution() / 25.4)
    {
        m_wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_painter.setPen(QPen(Qt::black, m_millimetre * 0.2));
    }

    void add(const ReportSection& section)
    {
        // Each block's heights, measured once: a line's, or each row's of a table.
        std::vector<std::vector<double>> heights;
        double total = 0;
        for (const ReportBlock& block : section) {
            heights.push_back(measure(block));
            for (double h : heights.back())
                total += h;
            total += gapAfter(block.kind);
        }
        if (m_top > 0 && m_top + total > m_page.height())
            newPage();
        for (size_t i = 0; i < section.size(); ++i)
            draw(section[i], heights[i]);
    }

private:
    QFont fontFor(Kind kind, bool heading) const
    {
        const int points[] = {16, 13, 11, 10, 10};
        return layout::sized(layout::programFont(), points[static_cast<int>(kind)],
                             kind == Kind::Title || kind == Kind::Heading ||
                                 kind == Kind::Subheading || heading);
    }
    double gapAfter(Kind kind) const { return m_millimetre * (kind == Kind::Table ? 4 : 2); }
    double padding() const { return m_millimetre; }

    std::vector<double> columnWidths(const ReportBlock& block) const
    {
        std::vector<double> widths;
        for (int percent : block.columnPercents)
            widths.push_back(m_page.width() * percent / 100);
        return widths;
    }

    double textHeight(const QFont& font, double width, const QString& text)
    {
        m_painter.setFont(font);
        return m_painter.boundingRect(QRectF(0, 0, width, 1e9), text, m_wrap).height();
    }

    static QString cellText(const std::string& value)
    {
        return shownPartOf(QString::fromStdString(value), kLongestCellText);
    }

    std::vector<double> measure(const ReportBlock& block)
    {
        if (block.kind != Kind::Table)
            return {textHeight(fontFor(block.kind, false), m_page.width(),
                               cellText(block.rows.front().front()))};
        const std::vector<double> widths = columnWidths(block);
        std::vector<double> rows;
        for (size_t r = 0; r < block.rows.size(); ++r) {
            const QFont font = fontFor(block.kind, block.headingRow && r == 0);
            double tallest = 0;
            for (size_t c = 0; c < block.rows[r].size(); ++c)
                tallest = std::max(tallest, textHeight(font, widths[c] - 2 * padding(),
                                                       cellText(block.rows[r][c])));
            rows.push_back(tallest + 2 * padding());
        }
        return rows;
    }

    void draw(const ReportBlock& block, const std::vector<double>& heights)
    {
        if (block.kind != Kind::Table) {
            makeRoom(heights.front());
            m_painter.setFont(fontFor(block.kind, false));
            m_painter.drawText(QRectF(0, m_top, m_page.width(), heights.front()),
                               cellText(block.rows.front().front()), m_wrap);
            m_top += heights.front() + gapAfter(block.kind);
            return;
        }
        const std::vector<double> widths = columnWidths(block);
        for (size_t r = 0; r < block.rows.size(); ++r) {
            makeRoom(heights[r]);
            m_painter.setFont(fontFor(block.kind, block.headingRow && r == 0));
            double left = 0;
            for (size_t c = 0; c < block.rows[r].size(); ++c) {
                const QRectF cell(left, m_top, widths[c], heights[r]);
                m_painter.drawRect(cell);
                m_painter.drawText(cell.adjusted(padding(), padding(), -padding(), -padding()),
                                   cellText(block.rows[r][c]), m_wrap);
                left += widths[c];
            }
            m_top += heights[r];
        }
        m_top += gapAfter(block.kind);
    }

    void makeRoom(double height)
    {
        if (m_top > 0 && m_top + height > m_page.height())
            newPage();
    }
    void newPage()
    {
        m_writer.newPage();
        m_top = 0;
    }

    QPdfWriter& m_writer;
    QPainter m_painter;
    QSizeF m_page;
    double m_millimetre;
    QTextOption m_wrap;
    double m_top = 0;
};

} // namespace

Status writeReportPdf(const Folder& folder, const std::string& fileName,
                      const std::vector<ReportSection>& sections, const ReportProgress& progress,
                      bool& stopped)
{
    stopped = false;
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Исходные данные об отходах"));
        writer.setCreator(QStringLiteral("Тарвен"));
        ReportPainter pages(writer);
        const int total = static_cast<int>(sections.size());
        for (int i = 0; i < total && !stopped; ++i) {
            pages.add(sections[static_cast<size_t>(i)]);
            stopped = !progress(i + 1, total);
        }
    }
    if (stopped)
        return Status::ok();
    return replaceFile(folder, fileName,
                       std::string(pdf.constData(), static_cast<size_t>(pdf.size())));
}
