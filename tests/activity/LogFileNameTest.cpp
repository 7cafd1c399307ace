/*
 * Tests applyLogNameRule, which rebuilds a log path for a given day. The folder part, up to and
 * including the last slash, is kept. Month makes the file name a short month name plus a two-digit
 * year, Quarter makes it Q, the quarter, an underscore and a two-digit year, and AsIs keeps it
 * whole. Month names come from the RegionalFormats passed in. A fixed US English locale keeps the
 * expected names stable, and a German case shows the name follows those formats.
 */
#include "support/PrintTo.h"

#include "accounts/GeneralOptions.h"
#include "activity/LogFileName.h"
#include "platform/RegionalFormats.h"

#include <gtest/gtest.h>

namespace tarnwell::test {

namespace {

// One parameter row holds the stored path, the naming choice, the day treated as today and the
// path expected back.
struct NameCase
{
    const char *path;
    LogNameChoice choice;
    QDate today;
    const char *expected;
};

class LogFileNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(LogFileNameTest, TheChoiceNamesTheFileOfToday)
{
    const NameCase &c = GetParam();
    // US English formats fix 'Feb' and 'Dec', so the rows don't depend on the machine's own
    // locale.
    const RegionalFormats english{QLocale(QLocale::English, QLocale::UnitedStates)};
    EXPECT_EQ(applyLogNameRule(QString::fromUtf8(c.path), c.choice, c.today, english), QString::fromUtf8(c.expected));
}

// The quarter follows the month: October 2001 gives Q4_01, 31 March 2009 is still Q1_09, and 1
// April 2010 starts Q2_10. A path without a slash keeps no folder, and '/log.txt' keeps '/'.
INSTANTIATE_TEST_SUITE_P(
    Choices, LogFileNameTest,
    ::testing::Values(NameCase{"/home/u/Logs/old.txt", LogNameChoice::Month, QDate(2001, 2, 14), "/home/u/Logs/Feb01.txt"},
                      NameCase{"/home/u/Logs/old.txt", LogNameChoice::Quarter, QDate(2001, 10, 1), "/home/u/Logs/Q4_01.txt"},
                      NameCase{"/home/u/Logs/old.txt", LogNameChoice::Quarter, QDate(2009, 3, 31), "/home/u/Logs/Q1_09.txt"},
                      NameCase{"/home/u/Logs/old.txt", LogNameChoice::Quarter, QDate(2010, 4, 1), "/home/u/Logs/Q2_10.txt"},
                      NameCase{"/home/u/Logs/old.txt", LogNameChoice::AsIs, QDate(2001, 2, 14), "/home/u/Logs/old.txt"},
                      NameCase{"old.txt", LogNameChoice::Month, QDate(2001, 2, 14), "Feb01.txt"},
                      NameCase{"old.txt", LogNameChoice::Quarter, QDate(2001, 10, 1), "Q4_01.txt"},
                      NameCase{"/log.txt", LogNameChoice::Month, QDate(2000, 12, 1), "/Dec00.txt"}));

TEST(LogFileName, MonthNamesComeFromTheRegionalFormats)
{
    const RegionalFormats german{QLocale(QLocale::German, QLocale::Germany)};
    EXPECT_EQ(applyLogNameRule("/l/x.txt", LogNameChoice::Month, QDate(2001, 3, 1), german),
              "/l/" + german.shortMonthName(3) + "01.txt");
    // This check ensures the first expectation does not pass only because German and English spell
    // the March abbreviation alike.
    EXPECT_NE(german.shortMonthName(3), "Mar");
}

TEST(LogFileName, TheFolderEndsAtTheLastSlash)
{
    EXPECT_EQ(logFolderPart("/a/b/c.txt"), "/a/b/");
    EXPECT_EQ(logFolderPart("c.txt"), "");
    // The slash itself stays on the folder part, and a bare file name has an empty folder part.
    EXPECT_EQ(logFolderPart("/c.txt"), "/");
}

} // namespace

} // namespace tarnwell::test
