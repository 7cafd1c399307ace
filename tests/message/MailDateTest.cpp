/*
 * Tests parseMailDate on mail dates with numeric, named and single-letter zones, two- and
 * three-digit years, full month names and a leap second. It checks that impossible or foreign
 * forms give no value. It also tests dateColumn, which shows a date in local time in the locale's
 * list format and keeps unreadable text as it was.
 */
#include "message/MailDate.h"

#include "platform/RegionalFormats.h"

#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <ctime>

namespace tarnwell {
namespace {

// One case: the text and the instant it names in UTC.
struct DateCase
{
    QByteArray text;
    QDateTime utc; // invalid: not a date
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << c.text.toStdString();
}

// Builds the expected instant in UTC.
QDateTime utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

class MailDateTest : public test::HomeTest, public ::testing::WithParamInterface<DateCase>
{
};

TEST_P(MailDateTest, Reads)
{
    // An invalid expected instant means parsing must fail. Otherwise the two are compared in UTC,
    // so the offset the parser keeps does not matter.
    const auto parsed = parseMailDate(GetParam().text);
    if (!GetParam().utc.isValid()) {
        EXPECT_FALSE(parsed.has_value());
        return;
    }
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->toUTC(), GetParam().utc);
}

// Traces: 14:03 +0100 is 13:03 UTC, and 14:03 -0230 is 16:33. EST 23:30 rolls into the next day at
// 04:30, and a lower-case pdt is read too. The year 99 becomes 1999, 04 becomes 2004 and 104
// becomes 2004. Second 60 is held at 59, a single-letter zone counts as offset zero, and an ISO
// form is rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, MailDateTest,
    ::testing::Values(DateCase{"Tue, 5 Mar 2024 14:03:09 +0100", utc(2024, 3, 5, 13, 3, 9)},
                      DateCase{"5 Mar 2024 14:03:09 -0230", utc(2024, 3, 5, 16, 33, 9)},
                      DateCase{"Tue, 05 Mar 2024 14:03 GMT", utc(2024, 3, 5, 14, 3, 0)},
                      DateCase{"Tue,5 Mar 2024 14:03:09 +0000 (UTC)", utc(2024, 3, 5, 14, 3, 9)},
                      DateCase{"Fri, 1 Dec 2023 23:30:00 EST", utc(2023, 12, 2, 4, 30, 0)},
                      DateCase{"Fri, 1 Dec 2023 23:30:00 pdt", utc(2023, 12, 2, 6, 30, 0)},
                      DateCase{"1 Dec 99 08:00:00 UT", utc(1999, 12, 1, 8, 0, 0)},
                      DateCase{"1 Dec 04 08:00:00 Z", utc(2004, 12, 1, 8, 0, 0)},
                      DateCase{"1 Dec 104 08:00:00 +0000", utc(2004, 12, 1, 8, 0, 0)},
                      DateCase{"1 December 2004 08:00:00 +0000", utc(2004, 12, 1, 8, 0, 0)},
                      DateCase{"31 Dec 2016 23:59:60 +0000", utc(2016, 12, 31, 23, 59, 59)},
                      DateCase{"Mon, 1 Jan 2024 10:00:00 A", utc(2024, 1, 1, 10, 0, 0)},
                      DateCase{"not a date", {}},
                      DateCase{"", {}},
                      DateCase{"31 Feb 2024 10:00:00 +0000", {}},
                      DateCase{"1 Foo 2024 10:00:00 +0000", {}},
                      DateCase{"1 Jan 2024 25:00:00 +0000", {}},
                      DateCase{"1 Jan 2024 10:61 +0000", {}},
                      DateCase{"1 Jan 2024 10:00:00 +9999", {}},
                      DateCase{"1 Jan 2024 10:00:00 Mars", {}},
                      DateCase{"2024-01-01T10:00:00Z", {}}));

// Makes the process's local time UTC while a test runs.
class UtcLocalTime
{
public:
    // Saves whether TZ was set and its value, then sets UTC. tzset makes the C runtime read TZ
    // again.
    UtcLocalTime() : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", "UTC");
        tzset();
    }
    // Puts back the old TZ, or removes it if none was set, and has the runtime read it again.
    ~UtcLocalTime()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

TEST(DateColumnTest, ShowsTheLocalTimeInTheListFormat)
{
    test::TempHome home;
    UtcLocalTime utcZone;
    const RegionalFormats formats(QLocale(QLocale::English, QLocale::UnitedStates));
    // With local time set to UTC, 14:03:09 +0100 shows as 1:03:09 PM in the US M/D/YYYY form.
    EXPECT_EQ(dateColumn("Tue, 5 Mar 2024 14:03:09 +0100", formats), QByteArray("3/5/2024 1:03:09 PM"));
}

TEST(DateColumnTest, WithoutAZoneTheTimeIsTakenAsLocal)
{
    test::TempHome home;
    const RegionalFormats formats(QLocale(QLocale::English, QLocale::UnitedStates));
    // A date with no zone is taken as local time, so it shows as written whatever the local zone
    // is, and no UTC guard is needed.
    EXPECT_EQ(dateColumn("5 Mar 2024 14:03:09", formats), QByteArray("3/5/2024 2:03:09 PM"));
}

TEST(DateColumnTest, AnUnreadableDateIsShownUnchanged)
{
    test::TempHome home;
    const RegionalFormats formats(QLocale(QLocale::English, QLocale::UnitedStates));
    // Free text, an impossible day and non-UTF-8 bytes each come back byte for byte.
    for (const QByteArray &value : {QByteArray("sometime last week"), QByteArray("32 Jan 2024 10:00 +0000"),
                                   QByteArray("\xE9t\xE9 2024")})
        EXPECT_EQ(dateColumn(value, formats), value);
}

} // namespace
} // namespace tarnwell
