/*
 * Tests ActivityStatistics, which turns a parsed activity log into chart series, tables of log
 * positions, a pie and a title for a chosen mailbox and date range. It also tests the free
 * functions topTen, decrementMonths and computeStartEnd. Logs are assembled with checkLine and
 * deletionRecord and parsed by a LogParser whose clock is fixed at noon. The results are read with
 * US English formats against a fixed today of 31 March 2001. read() redraws once, so tests that
 * change the mailbox or range must call redraw() again before checking.
 */
#include "StatisticsLog.h"

#include "support/PrintTo.h"

#include "activity/LogParser.h"
#include "statistics/ActivityStatistics.h"

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Today, for the range's end and for texts that do not convert: Saturday 31 March 2001.
const QDateTime kNow(QDate(2001, 3, 31), QTime(12, 0));

class ActivityStatisticsTest : public ::testing::Test
{
protected:
    // US English gives m/d/yyyy dates and 12-hour times, matching the stamps the tests write and
    // the titles they expect.
    const RegionalFormats formats{QLocale(QLocale::English, QLocale::UnitedStates)};

    ActivityStatistics read(const QByteArray &log)
    {
        // The parser's clock reads noon, the same time of day as kNow.
        ActivityStatistics stats(LogParser([] { return QStringLiteral("12:00:00 PM"); }).parse(log), formats, kNow);
        // Redraws once so results for all mailboxes over the default range are in place before the
        // test checks anything.
        stats.redraw();
        return stats;
    }

    static QList<qint64> values(const QList<DayPoint> &points)
    {
        QList<qint64> v;
        for (const DayPoint &p : points)
            v.append(p.value);
        return v;
    }
    static QStringList dates(const QList<DayPoint> &points)
    {
        QStringList d;
        for (const DayPoint &p : points)
            d.append(p.dateText);
        return d;
    }
};

TEST_F(ActivityStatisticsTest, AnEmptyLogGivesZeroBarsAndPointsAndNothingElse)
{
    ActivityStatistics stats = read("");
    const ActivityCharts &c = stats.charts();
    EXPECT_THAT(c.weekdays, Each(ActivityCounts{}));
    EXPECT_THAT(c.halfHours, Each(ActivityCounts{}));
    EXPECT_THAT(c.dayFound, IsEmpty());
    EXPECT_THAT(c.dayDeleted, IsEmpty());
    EXPECT_THAT(c.dayChecks, IsEmpty());
    EXPECT_THAT(c.topSenders, IsEmpty());
    EXPECT_THAT(c.topDomains, IsEmpty());
    EXPECT_THAT(stats.tables().traffic, IsEmpty());
    EXPECT_THAT(stats.tables().deleted, IsEmpty());
    EXPECT_EQ(stats.pie().normal, 0);
    EXPECT_EQ(stats.pie().deleted, 0);
    EXPECT_THAT(stats.mailboxList(), ElementsAre("All mailboxes"));
    // With no entries at all, the default range still runs from 1/1/1998 to today's date.
    EXPECT_EQ(stats.title(), "All mailboxes from 1/1/1998 thru 3/31/2001");
}

TEST_F(ActivityStatisticsTest, WeekdaysStartOnSundayAndHalfHoursFollowTheClock)
{
    // 1/7/2001 is a Sunday, 1/13/2001 a Saturday.
    ActivityStatistics stats =
        read(checkLine(4, "a", "Sun 1/7/2001 12:29 AM") + checkLine(6, "a", "Sun 1/7/2001 12:30 AM") +
             checkLine(1, "a", "Sat 1/13/2001 11:59 PM") + deletionRecord("Sat 1/13/2001 1:00 PM", "a", "x@y"));
    const ActivityCharts &c = stats.charts();
    // Counts read as found, deleted and checks: Sunday sums 4 + 6 found over two checks, and
    // Saturday has one of each.
    EXPECT_EQ(c.weekdays[0], (ActivityCounts{10, 0, 2}));
    EXPECT_EQ(c.weekdays[6], (ActivityCounts{1, 1, 1}));
    // Slots are half hours from midnight: 12:29 AM is slot 0, 12:30 AM slot 1, 1:00 PM 13 × 2 =
    // 26, and 11:59 PM the last, 47.
    EXPECT_EQ(c.halfHours[0], (ActivityCounts{4, 0, 1}));
    EXPECT_EQ(c.halfHours[1], (ActivityCounts{6, 0, 1}));
    EXPECT_EQ(c.halfHours[26], (ActivityCounts{0, 1, 0}));
    EXPECT_EQ(c.halfHours[47], (ActivityCounts{1, 0, 1}));
    // Normal is found minus deleted: 4 + 6 + 1 = 11 found less 1 deletion gives 10.
    EXPECT_EQ(stats.pie().normal, 10);
    EXPECT_EQ(stats.pie().deleted, 1);
}

TEST_F(ActivityStatisticsTest, DaysGroupConsecutiveDatesAndADayThatFoundNothingHasOnlyACheckPoint)
{
    ActivityStatistics stats =
        read(checkLine(2, "a", "Mon 1/1/2001 9:00 AM") + checkLine(3, "a", "Mon 1/1/2001 9:10 AM") +
             checkLine(0, "a", "Tue 1/2/2001 9:00 AM") + checkLine(0, "a", "Tue 1/2/2001 9:10 AM") +
             deletionRecord("Tue 1/2/2001 9:11 AM", "a", "x@y") +
             deletionRecord("Tue 1/2/2001 9:12 AM", "a", "x@y")
             // The clock was set back: 1/1 recurs and makes a second point.
             + checkLine(1, "a", "Mon 1/1/2001 9:20 AM") + deletionRecord("Mon 1/1/2001 9:21 AM", "a", "x@y"));
    const ActivityCharts &c = stats.charts();
    // A point merges only adjacent entries with the same date. 1/1 gives 2 + 3 = 5; 1/2 found
    // nothing and gets no found point; the later 1/1 starts a new point of 1.
    EXPECT_THAT(dates(c.dayFound), ElementsAre("1/1/2001", "1/1/2001"));
    EXPECT_THAT(values(c.dayFound), ElementsAre(5, 1));
    EXPECT_THAT(dates(c.dayChecks), ElementsAre("1/1/2001", "1/2/2001", "1/1/2001"));
    EXPECT_THAT(values(c.dayChecks), ElementsAre(2, 2, 1));
    // Deletions are grouped on their own, so the two deletions on 1/2 make the first point.
    EXPECT_THAT(dates(c.dayDeleted), ElementsAre("1/2/2001", "1/1/2001"));
    EXPECT_THAT(values(c.dayDeleted), ElementsAre(2, 1));
    // Each point keeps its QDate alongside the formatted text.
    EXPECT_EQ(c.dayChecks.at(1).date, QDate(2001, 1, 2));
}

TEST_F(ActivityStatisticsTest, OneMailboxChosenHidesTheOthersRegardlessOfCase)
{
    ActivityStatistics stats =
        read(checkLine(2, "Alice", "Mon 1/1/2001 9:00 AM") + checkLine(7, "bob", "Mon 1/1/2001 9:00 AM") +
             checkLine(1, "ALICE", "Mon 1/1/2001 9:30 AM") +
             deletionRecord("Mon 1/1/2001 9:01 AM", "alice", "x@alice.example") +
             deletionRecord("Mon 1/1/2001 9:02 AM", "bob", "x@bob.example"));
    // Each name appears once, in the spelling first seen, after the all-mailboxes entry at index
    // 0.
    EXPECT_THAT(stats.mailboxList(), ElementsAre("All mailboxes", "Alice", "bob"));
    stats.chooseMailbox(1);
    stats.redraw();
    EXPECT_EQ(stats.title(), "Alice from 1/1/1998 thru 3/31/2001");
    // The tables list positions among checks and among deletions: checks 0 and 2 belong to Alice
    // and ALICE, and deletion 0 to alice.
    EXPECT_THAT(stats.tables().traffic, ElementsAre(0, 2));
    EXPECT_THAT(stats.tables().deleted, ElementsAre(0));
    // Monday for Alice: 2 + 1 found, one deletion, two checks; the pie's normal is 3 − 1 = 2.
    EXPECT_EQ(stats.charts().weekdays[1], (ActivityCounts{3, 1, 2}));
    EXPECT_THAT(stats.charts().topDomains, ElementsAre(TopBar{1, "alice.example"}));
    EXPECT_EQ(stats.pie().normal, 2);

    // Choosing by name ignores case, like the matching of entries.
    stats.chooseMailbox(QStringLiteral("BOB"));
    stats.redraw();
    EXPECT_THAT(stats.tables().traffic, ElementsAre(1));
    EXPECT_THAT(stats.charts().topSenders, ElementsAre(TopBar{1, "x@bob.example"}));
}

TEST_F(ActivityStatisticsTest, TheRangeIncludesBothEndsAndTimesOfDayPlayNoPart)
{
    ActivityStatistics stats =
        read(checkLine(1, "a", "Sun 12/31/2000 11:59 PM") + checkLine(2, "a", "Mon 1/1/2001 12:00 AM") +
             checkLine(4, "a", "Wed 1/31/2001 11:59 PM") + checkLine(8, "a", "Thu 2/1/2001 12:00 AM") +
             deletionRecord("Mon 1/1/2001 12:00 AM", "a", "x@y") + deletionRecord("Thu 2/1/2001 12:00 AM", "a", "x@y"));
    stats.setRange({QDate(2001, 1, 1), QDate(2001, 1, 31)});
    stats.redraw();
    // Only the checks dated 1/1 and 1/31 fall inside, whatever their times; the 12/31 and 2/1 ones
    // are a minute outside and are left out.
    EXPECT_THAT(stats.tables().traffic, ElementsAre(1, 2));
    EXPECT_THAT(stats.tables().deleted, ElementsAre(0));
    // 2 + 4 found, less the one deletion on 1/1, gives 5.
    EXPECT_EQ(stats.pie().normal, 5);
    EXPECT_EQ(stats.title(), "All mailboxes from 1/1/2001 thru 1/31/2001");
}

TEST_F(ActivityStatisticsTest, ARangeWithoutDeletionsEmptiesWhatAnEarlierRedrawShowed)
{
    ActivityStatistics stats =
        read(checkLine(3, "a", "Mon 1/1/2001 9:00 AM") + deletionRecord("Mon 1/1/2001 9:01 AM", "a", "x@y") +
             checkLine(2, "a", "Fri 2/2/2001 9:00 AM"));
    ASSERT_THAT(stats.tables().deleted, ElementsAre(0));
    stats.setRange({QDate(2001, 2, 1), QDate(2001, 2, 28)});
    stats.redraw();
    // The new redraw clears the deletion table instead of keeping the January entry.
    EXPECT_THAT(stats.tables().deleted, IsEmpty());
    EXPECT_THAT(stats.charts().dayDeleted, IsEmpty());
    EXPECT_THAT(stats.charts().topSenders, IsEmpty());
    EXPECT_EQ(stats.pie().deleted, 0);
    // Only the 2 found by the 2/2 check remain.
    EXPECT_EQ(stats.pie().normal, 2);
}

TEST_F(ActivityStatisticsTest, TextsThatDoNotConvertCountAsNowButNotInThePie)
{
    // A 24-hour stamp leaves "date time" as the time; a missing stamp leaves no date.
    ActivityStatistics stats = read("MAIL CHECK 4 msg(s) for \"a\" on server p at Sat 31.03.2001 17:45\r\n"
                                    "MAIL CHECK 9 msg(s) for \"a\" on server p\r\n");
    // Both entries land on today, inside the default range, so both are listed.
    EXPECT_THAT(stats.tables().traffic, ElementsAre(0, 1));
    // Today is a Saturday, its noon is slot 24.
    EXPECT_EQ(stats.charts().weekdays[6], (ActivityCounts{13, 0, 2}));
    EXPECT_EQ(stats.charts().halfHours[24], (ActivityCounts{13, 0, 2}));
    // Neither entry reaches the pie, so normal stays 0 although 13 were found.
    EXPECT_EQ(stats.pie().normal, 0);
}

TEST_F(ActivityStatisticsTest, MoreDeletionsThanFoundMakeTheNormalSliceNegativeAndItsShareZero)
{
    ActivityStatistics stats =
        read(deletionRecord("Mon 1/1/2001 9:01 AM", "a", "x@y") + deletionRecord("Mon 1/1/2001 9:02 AM", "a", "x@y"));
    EXPECT_EQ(stats.pie().normal, -2);
    // A negative slice counts as 0%, leaving deletions the whole 100%.
    EXPECT_EQ(slicePercent(stats.pie().normal, stats.pie()), 0);
    EXPECT_EQ(slicePercent(stats.pie().deleted, stats.pie()), 100);
}

TEST(TopTen, EqualCountsPutTheLaterTextFirstAndTheLastTextCounts)
{
    const QStringList senders{"b@x", "c@x", "a@x", "c@x", "b@x", "c@x", "b@x", "a@x", "c@x", "b@x", "c@x", "b@x"};
    // b@x and c@x both count 5, including the final b@x; the tie puts c@x first, and a@x's 2
    // follows.
    EXPECT_THAT(topTen(senders), ElementsAre(TopBar{5, "c@x"}, TopBar{5, "b@x"}, TopBar{2, "a@x"}));
}

TEST(TopTen, FiveDigitCountsRankByTheirText)
{
    // The sort key pads counts to four digits, so a five-digit count compares by its leading 1 and
    // ranks below 9999.
    QStringList texts;
    for (int i = 0; i < 10000; ++i)
        texts.append("big");
    for (int i = 0; i < 9999; ++i)
        texts.append("nines");
    for (int i = 0; i < 2; ++i)
        texts.append("two");
    // "10000\tbig" sorts after "0002\ttwo" but before "9999\tnines".
    EXPECT_THAT(topTen(texts), ElementsAre(TopBar{9999, "nines"}, TopBar{10000, "big"}, TopBar{2, "two"}));
}

TEST(TopTen, AtMostTenPlacesAndAnEmptyTextTakesOneWithoutABar)
{
    QStringList texts;
    for (int n = 1; n <= 12; ++n) {
        for (int i = 0; i < n; ++i)
            texts.append(QStringLiteral("s%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    for (int i = 0; i < 7; ++i)
        texts.append(QString());
    const QList<TopBar> bars = topTen(texts);
    // The ten places go to s12 down to s04 and to the empty text with its count of 7. The empty
    // text yields no bar, which leaves nine bars.
    ASSERT_EQ(bars.size(), 9);
    EXPECT_EQ(bars.front(), (TopBar{12, "s12"}));
    EXPECT_EQ(bars.back(), (TopBar{4, "s04"}));
    // An empty input gives no bars.
    EXPECT_THAT(topTen({}), IsEmpty());
}

TEST(TopTen, TextsAreSortedRegardlessOfCaseButCountedExactly)
{
    // Counting keeps b and B apart, while the sort ignores case and puts B ahead of A and a at
    // equal counts.
    EXPECT_THAT(topTen({"B", "a", "b", "A", "b"}),
                ElementsAre(TopBar{2, "b"}, TopBar{1, "B"}, TopBar{1, "A"}, TopBar{1, "a"}));
}

TEST(DateRange, DecrementMonthsKeepsTheDayOrTakesTheMonthsLast)
{
    struct Case
    {
        int months;
        QDate today, start;
    } cases[] = {
        {1, QDate(2001, 3, 31), QDate(2001, 2, 28)},  {1, QDate(2000, 3, 31), QDate(2000, 2, 29)},
        {1, QDate(2001, 1, 15), QDate(2000, 12, 15)}, {12, QDate(2001, 6, 30), QDate(2000, 6, 30)},
        {3, QDate(2001, 5, 31), QDate(2001, 2, 28)},  {2, QDate(2001, 7, 31), QDate(2001, 5, 31)},
    };
    // Going back from the 31st lands on the 28th, or the 29th in leap year 2000, when the target
    // month is shorter; a 31-day month such as May keeps the 31st.
    for (const Case &c : cases)
        EXPECT_EQ(decrementMonths(c.months, c.today), c.start) << c.today.toString().toStdString() << " - " << c.months;
}

TEST(DateRange, ComputeStartEndForEachChoice)
{
    const QDate today(2001, 3, 31);
    const DateRange between{QDate(2000, 1, 1), QDate(2000, 6, 1)};
    // Between returns the given range unchanged, whatever the counts and today.
    EXPECT_EQ(computeStartEnd(RangeChoice::Between, between, 1, 1, today).start, between.start);
    EXPECT_EQ(computeStartEnd(RangeChoice::Between, between, 1, 1, today).end, between.end);
    // Months ignores the between range and goes back one month from today by decrementMonths'
    // rule, so 3/31 gives 2/28.
    const DateRange month = computeStartEnd(RangeChoice::Months, between, 1, 1, today);
    EXPECT_EQ(month.start, QDate(2001, 2, 28));
    EXPECT_EQ(month.end, today);
    // One day: yesterday and today.
    const DateRange day = computeStartEnd(RangeChoice::Days, between, 1, 1, today);
    EXPECT_EQ(day.start, QDate(2001, 3, 30));
    EXPECT_EQ(day.end, today);
    // 365 days back from 3/31/2001 is 3/31/2000, because that span holds no 29 February.
    EXPECT_EQ(computeStartEnd(RangeChoice::Days, between, 1, 365, today).start, QDate(2000, 3, 31));
}

} // namespace

} // namespace tarnwell::test
