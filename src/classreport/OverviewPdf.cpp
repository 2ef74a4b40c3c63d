/*
 * Lays the overview table out as PDF pages in memory, then writes them to the file in one go.
 * columnWidths measures every cell with the page font to size the columns. writeOverviewPdf splits
 * the pupils' lines, with the totals line last, into pages. On each page it draws the title, the
 * page count, the heading and its share of lines through drawLine.
 */
#include "OverviewPdf.h"

#include "core/TextFile.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace classreport {

namespace {

// The page rectangle is asked for at this same resolution, so page sizes, font metrics taken on
// the writer and drawing positions all use the same dots.
constexpr int kResolution = 300; // dots per inch of the page's coordinates
// A class of 30 and its totals fit on one page.
constexpr double kRowPadding = 0.2;  // of a line's height, above and below the text
constexpr double kCellPadding = 0.4; // of a line's height, left and right of the text

// Column widths that fit the page: the pupil's column as wide as its longest name, the others
// sharing the rest in proportion to what they hold.
QList<double> columnWidths(const collection::OverviewTable& table, const QFontMetricsF& metrics,
                           double pageWidth)
{
    // Each column gets the width of its widest text among heading, pupils and totals, plus the
    // cell padding on both sides. When the sum is wider than the page, every column shrinks by the
    // same factor: widths 300, 200 and 500 on a page 800 wide become 240, 160 and 400. A narrower
    // table keeps its natural widths.
    const double padding = 2 * kCellPadding * metrics.height();
    QList<double> widths;
    for (qsizetype column = 0; column < table.heading.size(); ++column) {
        double widest = metrics.horizontalAdvance(table.heading.at(column));
        for (const QStringList& line : table.pupils)
            widest = std::max(widest, metrics.horizontalAdvance(line.value(column)));
        widest = std::max(widest, metrics.horizontalAdvance(table.totals.value(column)));
        widths.append(widest + padding);
    }
    double sum = 0;
    for (double width : widths)
        sum += width;
    if (sum > pageWidth)
        for (double& width : widths)
            width *= pageWidth / sum;
    return widths;
}

void drawLine(QPainter& painter, const QStringList& cells, const QList<double>& widths, double top,
              double height, double padding, bool bold)
{
    // The weight set here stays on the painter after the call. The first column is left-aligned
    // and the rest centred, and a row shorter than the heading gets empty cells.
    QFont font = painter.font();
    font.setBold(bold);
    painter.setFont(font);
    double left = 0;
    for (qsizetype column = 0; column < widths.size(); ++column) {
        const QRectF cell(left, top, widths.at(column), height);
        painter.drawRect(cell);
        const Qt::Alignment alignment =
            (column == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
        painter.drawText(cell.adjusted(padding, 0, -padding, 0), int(alignment),
                         cells.value(column));
        left += widths.at(column);
    }
}

} // namespace

std::optional<QString> writeOverviewPdf(const collection::OverviewTable& table,
                                        const QString& lessonName, const QDate& date,
                                        const QString& path)
{
    // The writer and the painter live in the inner block, so painting ends and the PDF is complete
    // in the buffer before its bytes go to the file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kResolution);
        writer.setTitle(lessonName + QStringLiteral(" – работите на класа"));
        writer.setCreator(QStringLiteral("Електронен урок"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        QPainter painter(&writer);
        QFont font(QStringLiteral("Liberation Sans"), 9);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &writer);
        const QRectF page = writer.pageLayout().paintRectPixels(kResolution);
        const double pageWidth = page.width();
        const double pageHeight = page.height();
        const double lineHeight = metrics.height() * (1 + 2 * kRowPadding);
        const double padding = kCellPadding * metrics.height();
        const QList<double> widths = columnWidths(table, metrics, pageWidth);
        const QString title = lessonName + QStringLiteral(" – работите на класа, ") +
                              date.toString(QStringLiteral("dd.MM.yyyy"));

        // The page's title and the heading take two lines; the rest hold pupils.
        const int linesPerPage = std::max(1, int(pageHeight / lineHeight) - 3);
        QList<QStringList> lines = table.pupils;
        lines.append(table.totals);
        // The rows are the pupils plus the totals, and the page count rounds up: 30 pupils and the
        // totals at 28 rows a page give 2 pages.
        const int pages = int((lines.size() + linesPerPage - 1) / linesPerPage);
        for (int pageNumber = 0; pageNumber < pages; ++pageNumber) {
            if (pageNumber > 0)
                writer.newPage();
            // drawLine leaves its own weight on the painter, so each page's title is set back to
            // the plain font.
            painter.setFont(font);
            painter.drawText(QRectF(0, 0, pageWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             title);
            painter.drawText(QRectF(0, 0, pageWidth, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("стр. %1 от %2").arg(pageNumber + 1).arg(pages));
            double top = 1.5 * lineHeight;
            drawLine(painter, table.heading, widths, top, lineHeight, padding, true);
            const qsizetype first = qsizetype(pageNumber) * linesPerPage;
            const qsizetype last = std::min<qsizetype>(first + linesPerPage, lines.size());
            for (qsizetype line = first; line < last; ++line) {
                top += lineHeight;
                drawLine(painter, lines.at(line), widths, top, lineHeight, padding,
                         line == lines.size() - 1);
            }
        }
    }
    return core::writeFileAtomically(path, pdf.data());
}

} // namespace classreport
