#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QTime>

namespace tarnwell {

class RegionalFormats;

// The log's date and time texts as dates and times, by the user's formats. A text
// that does not convert stands for the moment given as now. A log holds few distinct
// texts, so each is converted once.
class EntryDates
{
public:
    EntryDates(const RegionalFormats &formats, const QDateTime &now);

    QDate date(const QString &text);
    QTime time(const QString &text);
    // Whether the text converts at all (the pie counts only such rows).
    bool isDate(const QString &text);

    const QDateTime &now() const { return m_now; }

private:
    QDate convertDate(const QString &text) const;
    QTime convertTime(const QString &text) const;

    // Entries come in runs of one date (and often one time), whose texts the parser
    // shares: the last text looked up is known by its characters' address, kept alive
    // by the copy held here.
    static bool isSame(const QString &text, const QString &last)
    {
        return text.constData() == last.constData() && text.size() == last.size();
    }

    const RegionalFormats &m_formats;
    QDateTime m_now;
    QString m_lastDateText;
    QDate m_lastDate; // invalid: did not convert
    QString m_lastTimeText;
    QTime m_lastTime;
    QHash<QString, QDate> m_dates; // invalid: did not convert
    QHash<QString, QTime> m_times;
};

// 1 for Sunday up to 7 for Saturday.
int weekdayOf(const QDate &date);
// The half hour a time falls in, 0 to 47.
int halfHourSlot(const QTime &time);

} // namespace tarnwell
