/*
 * Prints a model's rows as a borderless table on as many portrait pages as needed. Column widths
 * given in screen pixels are turned into printer pixels and shrunk together when they overflow the
 * page width. Each page repeats the date, title and time header and the bold heading row, then
 * draws its share of rows and a page number at the bottom.
 */
#include "TablePrinter.h"

#include <QAbstractItemModel>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace tarnwell {

namespace {

// Used both as the page margin and as the gap between columns, in points (1/72 inch).
constexpr double kSpacingPoints = 20;

} // namespace

bool printTable(QPagedPaintDevice &device, const QAbstractItemModel &model, const QList<int> &widths,
                const QString &title, const QString &date, const QString &time)
{
    device.setPageLayout(QPageLayout(device.pageLayout().pageSize(), QPageLayout::Portrait,
                                     QMarginsF(kSpacingPoints, kSpacingPoints, kSpacingPoints, kSpacingPoints)));
    QPainter painter;
    // If the painter cannot start on the device, nothing is printed and false is returned.
    if (!painter.begin(&device))
        return false;
    const QFont font(QStringLiteral("Sans"), 9);
    QFont titleFont = font;
    titleFont.setBold(true);
    titleFont.setPointSize(12);
    painter.setFont(font);
    const QRect page = painter.viewport();
    const QFontMetrics metrics = painter.fontMetrics();
    // Points are converted to device pixels: at 600 dpi, 20 * 600 / 72 gives a gap of 166 pixels.
    const int spacing = int(kSpacingPoints * device.logicalDpiX() / 72.0);
    const int lineHeight = metrics.height();
    const int rowHeight = lineHeight * 5 / 4;

    // Screen widths scaled to the printer, shrunk together when too wide for the page.
    const int columns = model.columnCount();
    QList<int> printed;
    int total = spacing * std::max(0, columns - 1);
    for (int c = 0; c < columns; ++c) {
        // Seven screen pixels count as one average character of the printer font, and a column
        // with no width given counts as 60. Example: width 70 with an average character width of
        // 40 gives 400 pixels.
        printed.append(metrics.averageCharWidth() * widths.value(c, 60) / 7);
        total += printed.back();
    }
    if (total > page.width()) {
        // Only the columns shrink; the gaps keep their size. Example: page 4000, three columns
        // 2000, 2000 and 1000 with two gaps of 166 make 5332, so shrink = (4000 - 332) / 5000 =
        // 0.7336, giving widths 1467, 1467 and 733.
        const double shrink =
            double(page.width() - spacing * std::max(0, columns - 1)) / (total - spacing * (columns - 1));
        for (int &w : printed)
            w = std::max(1, int(w * shrink));
    }

    // Each cell is vertically centred and its text elided at the right to fit the cell width.
    auto drawRow = [&](int top, auto textOf, auto alignOf) {
        int x = page.left();
        for (int c = 0; c < columns; ++c) {
            const QRect cell(x, top, printed[c], rowHeight);
            painter.drawText(cell, int(alignOf(c) | Qt::AlignVCenter),
                             metrics.elidedText(textOf(c), Qt::ElideRight, cell.width()));
            x += printed[c] + spacing;
        }
    };
    // Headings are always left-aligned, whatever alignment the model reports for them.
    auto heading = [&](int c) { return model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(); };
    auto left = [](int) { return Qt::AlignLeft; };

    // Leaves room for the two header lines plus one blank line above the table; the bottom two
    // lines are kept free for the page number.
    const int tableTop = page.top() + lineHeight * 3;
    const int tableBottom = page.bottom() - lineHeight * 2;
    // One row height goes to the heading row. Example: 3000 pixels of table with rows of 75 gives
    // 40 - 1 = 39 data rows. At least one row per page is printed.
    const int rowsPerPage = std::max(1, (tableBottom - tableTop) / rowHeight - 1);
    const int rows = model.rowCount();
    // With no rows the loop never runs, so no header, heading or page number is drawn.
    for (int first = 0, number = 1; first < rows; first += rowsPerPage, ++number) {
        if (number > 1)
            device.newPage();
        const QRect header(page.left(), page.top(), page.width(), lineHeight * 2);
        // Date, time and title share one rectangle and differ only in alignment; the title uses
        // the larger bold font.
        painter.drawText(header, int(Qt::AlignLeft | Qt::AlignTop), date);
        painter.drawText(header, int(Qt::AlignRight | Qt::AlignTop), time);
        painter.setFont(titleFont);
        painter.drawText(header, int(Qt::AlignHCenter | Qt::AlignTop), title);
        painter.setFont(font);
        QFont bold = font;
        bold.setBold(true);
        painter.setFont(bold);
        drawRow(tableTop, heading, left);
        painter.setFont(font);
        const int last = std::min(rows, first + rowsPerPage);
        for (int row = first; row < last; ++row) {
            auto text = [&](int c) { return model.index(row, c).data(Qt::DisplayRole).toString(); };
            auto align = [&](int c) {
                // Only the horizontal part of the model's alignment is kept, since cells are
                // centred vertically. No alignment data gives 0, which draws left-aligned.
                return Qt::Alignment(model.index(row, c).data(Qt::TextAlignmentRole).toInt()) &
                       Qt::AlignHorizontal_Mask;
            };
            // The +1 skips the heading row drawn at tableTop.
            drawRow(tableTop + (row - first + 1) * rowHeight, text, align);
        }
        painter.drawText(QRect(page.left(), page.bottom() - lineHeight, page.width(), lineHeight),
                         int(Qt::AlignRight | Qt::AlignBottom), QStringLiteral("Page %1").arg(number));
    }
    // The result of end() becomes the function's result.
    return painter.end();
}

} // namespace tarnwell
