/*
 * Describes the two statistics tables: their column layouts, captions and print titles. It reads
 * each cell's text by mapping a row through the row list of the last redraw to the stored log
 * entry. The same cell reader feeds the comma-separated export, so the screen, the models and the
 * file all see the same text.
 */
#include "TableColumns.h"

#include "ActivityStatistics.h"

namespace tarnwell {

const QList<TableColumn> &tableColumns(ActivityTable table)
{
    // Both lists are built on first use and returned by reference. Their column order must match
    // the cell arrays in tableCell.
    static const QList<TableColumn> traffic{
        {QStringLiteral("Date"), 77, false, ColumnSort::Date},
        {QStringLiteral("Time"), 78, false, ColumnSort::Time},
        {QStringLiteral("Server"), 211},
        {QStringLiteral("Mailbox"), 176},
        {QStringLiteral("# Mail"), 58, true, ColumnSort::Number},
    };
    static const QList<TableColumn> deleted{
        {QStringLiteral("Date"), 65, false, ColumnSort::Date},
        {QStringLiteral("Time"), 59, false, ColumnSort::Time},
        {QStringLiteral("Server"), 91},
        {QStringLiteral("Mailbox"), 73},
        {QStringLiteral("Size"), 50, true, ColumnSort::Number},
        {QStringLiteral("Sender"), 138},
        {QStringLiteral("Domain"), 131},
    };
    // Any value other than Traffic selects the deletion table.
    return table == ActivityTable::Traffic ? traffic : deleted;
}

QString tablePageCaption(ActivityTable table)
{
    return table == ActivityTable::Traffic ? QStringLiteral("Email traffic") : QStringLiteral("Spam Deleted");
}

QString tablePrintTitle(ActivityTable table)
{
    return table == ActivityTable::Traffic ? QStringLiteral("E-mail traffic") : QStringLiteral("Deleted Spam");
}

qsizetype tableRows(const ActivityStatistics &stats, ActivityTable table)
{
    return table == ActivityTable::Traffic ? stats.tables().traffic.size() : stats.tables().deleted.size();
}

QString tableCell(const ActivityStatistics &stats, ActivityTable table, qsizetype row, int column)
{
    if (table == ActivityTable::Traffic) {
        // The row is a position in the filtered list, not in the log, and it must be below
        // tableRows().
        const CheckEntry &e = stats.entries().checks.at(stats.tables().traffic.at(row));
        const QString *cells[] = {&e.date, &e.time, &e.server, &e.mailbox, &e.count};
        // A column outside 0 to 4 yields an empty string rather than reading past the array.
        return column >= 0 && column < 5 ? *cells[column] : QString();
    }
    const DeletionEntry &e = stats.entries().deletions.at(stats.tables().deleted.at(row));
    const QString *cells[] = {&e.date, &e.time, &e.server, &e.mailbox, &e.size, &e.sender, &e.domain};
    return column >= 0 && column < 7 ? *cells[column] : QString();
}

namespace {

// A field quoted when it holds a separator, a quote or a line break.
QString csvField(const QString &text)
{
    // A text such as a,b comes back as "a,b", while plain text is returned unchanged.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Embedded quotes are doubled, so say "hi" becomes "say ""hi""" once wrapped.
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QByteArray tableCsv(const ActivityStatistics &stats, ActivityTable table)
{
    const QList<TableColumn> &columns = tableColumns(table);
    QString text;
    QStringList fields;
    for (const TableColumn &c : columns)
        fields.append(csvField(c.heading));
    // The heading line uses the same quoting and CR LF ending as the data rows.
    text += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    const qsizetype rows = tableRows(stats, table);
    for (qsizetype row = 0; row < rows; ++row) {
        fields.clear();
        // The column count comes from tableColumns (5 or 7), the same bound that tableCell checks.
        for (int column = 0; column < columns.size(); ++column)
            fields.append(csvField(tableCell(stats, table, row, column)));
        text += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    // The text is written as UTF-8 with no byte order mark.
    return text.toUtf8();
}

} // namespace tarnwell
