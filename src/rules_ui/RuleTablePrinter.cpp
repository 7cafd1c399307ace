/*
 * Prints a rule table in portrait on pages of a fixed layout. layOut first measures every shown
 * column across all rows, headings included, and shrinks the columns in proportion when they are
 * wider than the page. printRuleTable then splits the rule rows into page-sized runs. Each page
 * gets the date, time and title at the top, the headings row followed by up to rowsPerPage rules,
 * and a page number at the bottom. drawRow draws one bordered row, using the mark icon for the
 * image column in rule rows and elided text everywhere else.
 */
#include "RuleTablePrinter.h"

#include "MarkPictures.h"

#include "classify/rules/RuleTable.h"
#include "platform/ByteText.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace tarnwell {

namespace {

// Column positions and sizes computed once and shared by every page, so all pages line up.
struct Layout
{
    QList<int> columns; // shown columns
    QList<int> widths;  // in device pixels, same order
    int rowHeight = 0;
    int tableWidth = 0;
};

Layout layOut(const RuleTable &table, const QFontMetrics &metrics, int pageWidth)
{
    Layout layout;
    // Printer fonts are hinted differently from the measuring: a few characters' room.
    const int padding = metrics.averageCharWidth() * 4;
    // Rows are one and a half font heights tall, which leaves room around both the text and the
    // icon.
    layout.rowHeight = metrics.height() * 3 / 2;
    const int imageColumn = tarnwell::imageColumn(table.kind());
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.isColumnHidden(column))
            continue;
        // The image column is at least one row height wide, so the square icon fits even when the
        // heading is short.
        int width = column == imageColumn ? layout.rowHeight : 0;
        for (int row = 0; row < table.rowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(displayText(table.cell(row, column))));
        layout.columns.append(column);
        layout.widths.append(width + padding);
    }
    int total = 0;
    for (int width : layout.widths)
        total += width;
    if (total > pageWidth && total > 0) {
        // Too wide: every column gives up the same share.
        for (int &width : layout.widths)
            width = width * pageWidth / total;
        total = pageWidth;
    }
    layout.tableWidth = total;
    return layout;
}

void drawRow(QPainter &painter, const RuleTable &table, const Layout &layout, int row, int left, int top)
{
    const int imageColumn = tarnwell::imageColumn(table.kind());
    const int pad = painter.fontMetrics().averageCharWidth() / 2;
    int x = left;
    for (int i = 0; i < layout.columns.size(); ++i) {
        const int column = layout.columns[i];
        const QRect cell(x, top, layout.widths[i], layout.rowHeight);
        painter.drawRect(cell);
        // The headings row, row 0, shows text even in the image column.
        if (row > 0 && column == imageColumn) {
            // The icon is drawn three quarters of the row height square, centred in the cell.
            const int side = layout.rowHeight * 3 / 4;
            const QRect picture(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
            markIcon(table.image(row)).paint(&painter, picture);
        } else {
            const Qt::Alignment align = Qt::AlignVCenter
                                        | (column == hitsColumn(table.kind()) && row > 0 ? Qt::AlignRight : Qt::AlignLeft);
            painter.drawText(cell.adjusted(pad, 0, -pad, 0), int(align),
                             painter.fontMetrics().elidedText(displayText(table.cell(row, column)), Qt::ElideRight,
                                                              cell.width() - 2 * pad));
        }
        x += layout.widths[i];
    }
}

} // namespace

void printRuleTable(QPrinter &printer, const RuleTable &table, const QString &title, const QDateTime &when)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    QFont font(QStringLiteral("Sans"), 9);
    painter.setFont(font);
    const QRect page = painter.viewport();
    const QFontMetrics metrics = painter.fontMetrics();
    const Layout layout = layOut(table, metrics, page.width());
    const int left = page.left() + (page.width() - layout.tableWidth) / 2;
    const int lineHeight = metrics.height();
    // Three lines are left at the top for the date, time and title band, and two lines at the
    // bottom for the page number.
    const int tableTop = page.top() + lineHeight * 3;
    const int tableBottom = page.bottom() - lineHeight * 2;
    // One row height is taken off for the headings row that starts every page. For example, 1000
    // pixels of space with 30-pixel rows gives 33 rows, so 32 rules per page; the minimum is
    // always 1.
    const int rowsPerPage = std::max(1, (tableBottom - tableTop) / layout.rowHeight - 1);
    const QString date = when.date().toString(QStringLiteral("dd/MM/yyyy"));
    const QString time = QLocale().toString(when.time(), QLocale::ShortFormat);

    // Every page holds the headings and up to rowsPerPage rules; an empty table still prints one page.
    const int lastRow = std::max(table.rowCount() - 1, 1);
    // Pages start at rule rows 1, 1 + rowsPerPage, 1 + 2 * rowsPerPage, and so on.
    for (int first = 1, pageNumber = 1; first <= lastRow; first += rowsPerPage, ++pageNumber) {
        if (pageNumber > 1)
            printer.newPage();
        const QRect header(page.left(), page.top(), page.width(), lineHeight * 2);
        painter.drawText(header, int(Qt::AlignLeft | Qt::AlignTop), date);
        painter.drawText(header, int(Qt::AlignRight | Qt::AlignTop), time);
        QFont bold = font;
        bold.setBold(true);
        bold.setPointSize(font.pointSize() + 3);
        // The title uses a bold font 3 points larger, and the base font is restored before the
        // rows are drawn.
        painter.setFont(bold);
        painter.drawText(header, int(Qt::AlignHCenter | Qt::AlignTop), title);
        painter.setFont(font);

        drawRow(painter, table, layout, 0, left, tableTop);
        const int last = std::min(table.rowCount() - 1, first + rowsPerPage - 1);
        for (int row = first; row <= last; ++row)
            drawRow(painter, table, layout, row, left, tableTop + (row - first + 1) * layout.rowHeight);

        painter.drawText(QRect(page.left(), page.bottom() - lineHeight, page.width(), lineHeight),
                         int(Qt::AlignRight | Qt::AlignBottom), QStringLiteral("Page %1").arg(pageNumber));
    }
    painter.end();
}

} // namespace tarnwell
