/*
 * Holds the log entries, the filter and the latest tables, pie and charts, and recomputes all
 * three on redraw from the current mailbox choice and date range.
 */
#include "ActivityStatistics.h"

namespace tarnwell {

ActivityStatistics::ActivityStatistics(LogEntries entries, const RegionalFormats &formats, const QDateTime &now)
    : m_entries(std::move(entries)), m_formats(formats), m_dates(formats, now)
{
    // The default range runs from a fixed early date to the date of now.
    m_filter.start = QDate(1998, 1, 1);
    m_filter.end = now.date();
}

QStringList ActivityStatistics::mailboxList() const
{
    // Position 0 is the all-mailboxes entry, so log mailbox i is at position i + 1.
    return QStringList{QLatin1String(kAllMailboxes)} + m_entries.mailboxes;
}

void ActivityStatistics::chooseMailbox(int position)
{
    // Out-of-range positions fall back to 0, meaning all mailboxes; with three mailboxes, position
    // 4 gives 0 and no mailbox filter.
    m_choice = position > 0 && position <= m_entries.mailboxes.size() ? position : 0;
    m_filter.mailbox.reset();
    if (m_choice > 0)
        m_filter.mailbox = m_entries.mailboxes.at(m_choice - 1);
}

void ActivityStatistics::chooseMailbox(const QString &name)
{
    for (qsizetype i = 0; i < m_entries.mailboxes.size(); ++i) {
        if (m_entries.mailboxes.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            chooseMailbox(int(i + 1));
            return;
        }
    }
    // An unknown name still becomes the filter, and m_choice -1 makes title show that name.
    m_choice = -1;
    m_filter.mailbox = name;
}

void ActivityStatistics::setRange(const DateRange &range)
{
    m_filter.start = range.start;
    m_filter.end = range.end;
}

void ActivityStatistics::fillInGrids()
{
    m_tables = tarnwell::fillInGrids(m_entries, m_filter, m_dates);
}

void ActivityStatistics::RecomputePie()
{
    m_pie = tarnwell::RecomputePie(m_entries, m_tables, m_filter, m_dates);
}

void ActivityStatistics::PlotReadings()
{
    m_charts = tarnwell::PlotReadings(m_entries, m_filter, m_dates);
}

void ActivityStatistics::redraw()
{
    // fillInGrids runs first because RecomputePie reads the tables it fills.
    fillInGrids();
    RecomputePie();
    PlotReadings();
}

QString ActivityStatistics::title() const
{
    const QString mailbox = m_choice < 0 ? *m_filter.mailbox : mailboxList().value(m_choice);
    return mailbox + QLatin1String(" from ") + m_formats.shortDate(m_filter.start) + QLatin1String(" thru ") +
           m_formats.shortDate(m_filter.end);
}

} // namespace tarnwell
