#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tarnwell {

class ActivityStatistics;

// The two tables of the statistics.
enum class ActivityTable { Traffic, Deleted };

// How a column's cells compare when the table is sorted by it.
enum class ColumnSort { Text, Number, Date, Time };

struct TableColumn
{
    QString heading;
    int width = 0; // pixels on the screen
    bool rightAligned = false;
    ColumnSort sort = ColumnSort::Text;
};

// "Email traffic": Date, Time, Server, Mailbox, # Mail; "Spam Deleted": Date, Time,
// Server, Mailbox, Size, Sender, Domain.
const QList<TableColumn> &tableColumns(ActivityTable table);
// The page's caption and the title its print carries.
QString tablePageCaption(ActivityTable table);
QString tablePrintTitle(ActivityTable table);

// The rows the last redraw put into the table (no empty row added).
qsizetype tableRows(const ActivityStatistics &stats, ActivityTable table);
// The text of one cell of such a row.
QString tableCell(const ActivityStatistics &stats, ActivityTable table, qsizetype row, int column);

// The table as comma-separated values, headings first, in log order, CR LF line ends.
QByteArray tableCsv(const ActivityStatistics &stats, ActivityTable table);

} // namespace tarnwell
