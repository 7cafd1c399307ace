/*
 * Tests fix2000, which widens a two-digit "yy" year in a date format to "yyyy" and leaves every
 * other format as it is. It also tests RegionalFormats, which formats dates, times and day and
 * month names for a given locale. The log stamp is checked to split at single spaces, with the
 * date as its second word, so that the date can be parsed back in every tested locale, the C
 * locale included.
 */
#include "platform/RegionalFormats.h"

#include "support/PrintTo.h"

#include <gtest/gtest.h>

using namespace tarnwell;

TEST(Fix2000, WidensTwoDigitYearsOnly)
{
    struct Case
    {
        // "yyyy" is not widened again to eight digits, and a format with no year or an empty one
        // comes back unchanged.
        QString in, out;
    } cases[] = {
        {"M/d/yy", "M/d/yyyy"},
        {"dd.MM.yy", "dd.MM.yyyy"},
        {"yy-MM-dd", "yyyy-MM-dd"},
        {"M/d/yyyy", "M/d/yyyy"},
        {"d MMMM", "d MMMM"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fix2000(c.in), c.out) << c.in.toStdString();
}

TEST(RegionalFormats, EnglishUnitedStates)
{
    const RegionalFormats en(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(en.shortDateFormat(), "M/d/yyyy");
    // 2000-01-05 was a Wednesday. The log stamp drops the seconds, while the list date keeps them
    // (3:05:09 PM).
    const QDateTime when(QDate(2000, 1, 5), QTime(15, 5, 9));
    EXPECT_EQ(en.logStamp(when), "Wed 1/5/2000 3:05 PM");
    EXPECT_EQ(en.listDate(when), "1/5/2000 3:05:09 PM");
    // Days count from 1 for Monday to 7 for Sunday, and months count from 1.
    EXPECT_EQ(en.shortDayName(3), "Wed");
    EXPECT_EQ(en.longDayName(7), "Sunday");
    EXPECT_EQ(en.shortMonthName(1), "Jan");
    EXPECT_EQ(en.longMonthName(12), "December");
}

// The log is read back at single spaces: weekday, date, time. A locale whose dates hold
// spaces (the C locale of a headless machine) must still write one-word dates.
TEST(RegionalFormats, EveryLocaleStampsTheLogWithAOneWordDateThatReadsBack)
{
    // Day 11 and month 12 are both valid months, so a format that swapped day and month would read
    // back as 12 November and fail the comparison.
    const QDateTime when(QDate(2026, 12, 11), QTime(9, 7));
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France)}) {
        const RegionalFormats formats(locale);
        const QStringList parts = formats.logStamp(when).split(QLatin1Char(' '));
        ASSERT_GE(parts.size(), 3) << locale.name().toStdString();
        // parts.at(1) is the date word, which must parse back with the same shortDateFormat the
        // stamp was written with.
        EXPECT_EQ(locale.toDate(parts.at(1), formats.shortDateFormat()), when.date()) << locale.name().toStdString();
    }
}

TEST(RegionalFormats, OtherLocalesKeepTheirOrderWithFourDigitYears)
{
    const RegionalFormats de(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime when(QDate(2026, 12, 11), QTime(9, 7));
    EXPECT_TRUE(de.shortDate(when.date()).endsWith("2026")) << de.shortDate(when.date()).toStdString();
    // German uses a 24-hour clock with a leading zero, so 9:07 appears as "09:07".
    EXPECT_TRUE(de.logStamp(when).contains("09:07")) << de.logStamp(when).toStdString();
}
