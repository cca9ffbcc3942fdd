#include "window/export/report_painter.h"

#include "window/widgets/layout.h"
#include "window/widgets/long_text.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Kind = ReportBlock::Kind;

// A cell shows this much of a value at most, so that no row outgrows a page.
constexpr int kLongestCellText = 3000;

// Lays out the report and then draws it straight onto the pages: a document renderer takes
// many times as long for a report of hundreds of wastes. Laying out first tells how many pages
// there are, which every page's foot names.
class ReportPainter {
public:
    ReportPainter(QPagedPaintDevice& device, int resolution, QString pageHead)
        : m_device(device), m_painter(&device),
          m_page(device.pageLayout().paintRectPixels(resolution).size()),
          m_millimetre(resolution / 25.4), m_pageHead(std::move(pageHead))
    {
        m_wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_painter.setPen(QPen(Qt::black, m_millimetre * 0.2));
    }

    // Places the section on the pages.
    void layOut(const ReportSection& section)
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
        if (m_top > 0 && m_top + total > bodyHeight())
            newPage();
        for (size_t i = 0; i < section.size(); ++i)
            place(section[i], heights[i]);
    }

    bool isActive() const { return m_painter.isActive(); }

    // Draws what was placed from `from` on, up to the end of the section that ends at `to`.
    void draw(size_t from, size_t to)
    {
        for (size_t i = from; i < to; ++i) {
            const Placed& p = m_placed[i];
            while (m_pageDrawn < p.page)
                startPage();
            const ReportBlock& block = *p.block;
            if (block.kind != Kind::Table) {
                m_painter.setFont(fontFor(block.kind, false));
                m_painter.drawText(QRectF(0, p.top, m_page.width(), p.height),
                                   cellText(block.rows.front().front()), m_wrap);
                continue;
            }
            m_painter.setFont(fontFor(block.kind, block.headingRow && p.row == 0));
            const std::vector<double> widths = columnWidths(block);
            double left = 0;
            const std::vector<std::string>& cells = block.rows[p.row];
            for (size_t c = 0; c < cells.size(); ++c) {
                const QRectF cell(left, p.top, widths[c], p.height);
                m_painter.drawRect(cell);
                m_painter.drawText(cell.adjusted(padding(), padding(), -padding(), -padding()),
                                   cellText(cells[c]), m_wrap);
                left += widths[c];
            }
        }
    }

    // How many pieces have been placed so far: a section's end for draw().
    size_t placed() const { return m_placed.size(); }

private:
    // A line, or a row of a table, where it goes.
    struct Placed {
        const ReportBlock* block;
        size_t row;
        int page;
        double top;
        double height;
    };

    QFont fontFor(Kind kind, bool heading) const
    {
        const int points[] = {16, 13, 11, 10, 10, 10};
        return layout::sized(layout::programFont(), points[static_cast<int>(kind)],
                             kind == Kind::Title || kind == Kind::Heading ||
                                 kind == Kind::Subheading || heading);
    }
    double gapAfter(Kind kind) const
    {
        return kind == Kind::PageBreak ? 0 : m_millimetre * (kind == Kind::Table ? 4 : 2);
    }
    double padding() const { return m_millimetre; }
    // The page head and foot take this much above and below the body.
    double marginBand() const { return m_millimetre * 8; }
    double bodyHeight() const { return m_page.height() - 2 * marginBand(); }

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
        if (block.kind == Kind::PageBreak)
            return {0};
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

    void place(const ReportBlock& block, const std::vector<double>& heights)
    {
        if (block.kind == Kind::PageBreak) {
            if (m_top > 0)
                newPage();
            return;
        }
        for (size_t r = 0; r < heights.size(); ++r) {
            if (m_top > 0 && m_top + heights[r] > bodyHeight())
                newPage();
            m_placed.push_back({&block, r, m_pageCount - 1, marginBand() + m_top, heights[r]});
            m_top += heights[r];
        }
        m_top += gapAfter(block.kind);
    }

    void newPage()
    {
        ++m_pageCount;
        m_top = 0;
    }

    // Goes on to the next page, and gives it its head and its foot.
    void startPage()
    {
        if (m_pageDrawn >= 0)
            m_device.newPage();
        ++m_pageDrawn;
        m_painter.setFont(layout::sized(layout::programFont(), 8, false));
        const QRectF head(0, 0, m_page.width(), marginBand() - m_millimetre * 2);
        m_painter.drawText(head, Qt::AlignLeft | Qt::AlignBottom, m_pageHead);
        m_painter.drawLine(QPointF(0, head.bottom() + m_millimetre),
                           QPointF(m_page.width(), head.bottom() + m_millimetre));
        m_painter.drawText(QRectF(0, m_page.height() - marginBand() + m_millimetre * 2,
                                  m_page.width(), marginBand() - m_millimetre * 2),
                           Qt::AlignRight | Qt::AlignBottom,
                           QStringLiteral("стр. %1 из %2").arg(m_pageDrawn + 1).arg(m_pageCount));
    }

    QPagedPaintDevice& m_device;
    QPainter m_painter;
    QSizeF m_page;
    double m_millimetre;
    QString m_pageHead;
    QTextOption m_wrap;
    std::vector<Placed> m_placed;
    int m_pageCount = 1;
    double m_top = 0;
    // The page being drawn on; -1 before the first.
    int m_pageDrawn = -1;
};

} // namespace

bool drawReport(QPagedPaintDevice& device, int resolution, const Report& report,
                const ReportProgress& progress)
{
    ReportPainter pages(device, resolution, QString::fromStdString(report.pageHead));
    if (!pages.isActive())
        return false;
    const int sections = static_cast<int>(report.sections.size());
    const int steps = 2 * sections;
    // Where each section's pieces end, for drawing them section by section.
    std::vector<size_t> ends;
    for (int i = 0; i < sections; ++i) {
        pages.layOut(report.sections[static_cast<size_t>(i)]);
        ends.push_back(pages.placed());
        if (!progress(i + 1, steps))
            return false;
    }
    size_t from = 0;
    for (int i = 0; i < sections; ++i) {
        pages.draw(from, ends[static_cast<size_t>(i)]);
        from = ends[static_cast<size_t>(i)];
        if (!progress(sections + i + 1, steps))
            return false;
    }
    return true;
}
