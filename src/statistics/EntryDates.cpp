/*
 * Converts the log's date and time texts with the user's regional formats. Each distinct text's
 * result is cached in a hash, and the most recent text is also remembered so that a repeat of the
 * same shared string skips the hash. A text that does not convert makes date() and time() fall
 * back to the moment given as now.
 */
#include "EntryDates.h"

#include "platform/RegionalFormats.h"

namespace tarnwell {

EntryDates::EntryDates(const RegionalFormats &formats, const QDateTime &now) : m_formats(formats), m_now(now) {}

QDate EntryDates::convertDate(const QString &text) const
{
    return m_formats.locale().toDate(text, m_formats.shortDateFormat());
}

QTime EntryDates::convertTime(const QString &text) const
{
    // The stamp's short time, or the long time put in for a line without one.
    QTime time = m_formats.locale().toTime(text, m_formats.shortTimeFormat());
    if (!time.isValid())
        time = m_formats.locale().toTime(text, m_formats.longTimeFormat());
    return time;
}

bool EntryDates::isDate(const QString &text)
{
    // The address comparison is the fast path for runs of entries that share one string. A
    // different string with equal characters still finds its result through the hash.
    if (!isSame(text, m_lastDateText)) {
        auto found = m_dates.constFind(text);
        if (found == m_dates.constEnd())
            found = m_dates.insert(text, convertDate(text));
        m_lastDateText = text;
        m_lastDate = *found;
    }
    return m_lastDate.isValid();
}

QDate EntryDates::date(const QString &text)
{
    // Callers that need to know whether the text really converted use isDate() instead of this.
    return isDate(text) ? m_lastDate : m_now.date();
}

QTime EntryDates::time(const QString &text)
{
    if (!isSame(text, m_lastTimeText)) {
        auto found = m_times.constFind(text);
        if (found == m_times.constEnd())
            found = m_times.insert(text, convertTime(text));
        m_lastTimeText = text;
        m_lastTime = *found;
    }
    return m_lastTime.isValid() ? m_lastTime : m_now.time();
}

int weekdayOf(const QDate &date)
{
    // Qt numbers Monday 1 to Sunday 7. Sunday gives 7 % 7 + 1 = 1, Monday 2, and Saturday 6 + 1 =
    // 7.
    return date.dayOfWeek() % 7 + 1;
}

int halfHourSlot(const QTime &time)
{
    // For example, 14:45 gives 28 + 1 = 29, and 00:10 gives 0.
    return time.hour() * 2 + (time.minute() >= 30 ? 1 : 0);
}

} // namespace tarnwell
