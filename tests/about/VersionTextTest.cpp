/*
 * Tests VersionText::parse, which takes line one of the fetched bytes as the version and line two
 * as the date. It also tests VersionVerdict::judge, which compares that version with
 * programVersion() and builds the prompt, status and title texts, and it tests versionLine().
 */
#include "about/VersionLine.h"
#include "platform/ProgramInfo.h"
#include "about/VersionText.h"

#include "support/PrintTo.h"

#include <gtest/gtest.h>

using namespace tarnwell;

struct VersionTextCase
{
    const char *name;
    QByteArray bytes;
    QString version;
    QString date;
};

// gtest calls this to print a parameter, so failures show the case name instead of raw bytes.
void PrintTo(const VersionTextCase &c, std::ostream *os)
{
    *os << c.name;
}

class VersionTextParse : public ::testing::TestWithParam<VersionTextCase>
{
};

TEST_P(VersionTextParse, TakesLineOneAsVersionAndLineTwoAsDate)
{
    const VersionText text = VersionText::parse(GetParam().bytes);
    EXPECT_EQ(text.version, GetParam().version);
    EXPECT_EQ(text.date, GetParam().date);
}

// A line can end in CR LF, LF or a lone CR. Lines after the second are ignored, missing lines give
// empty strings, and a trailing blank stays. A UTF-8 byte order mark is dropped, the lone E9 byte
// in the Latin-1 case reads as é, and each line is cut to 64 characters. The last lambda names
// each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Lines, VersionTextParse,
    ::testing::Values(
        VersionTextCase{"CrLf", "1.10.1\r\n12 March 2026\r\n", "1.10.1", "12 March 2026"},
        VersionTextCase{"Lf", "1.10.2\nMay 2026\nmore\n", "1.10.2", "May 2026"},
        VersionTextCase{"LoneCr", "1.9.8\r1 June\r", "1.9.8", "1 June"},
        VersionTextCase{"TrailingBlankKept", "1.10.1 \r\nsoon", "1.10.1 ", "soon"},
        VersionTextCase{"OneLine", "1.11.0", "1.11.0", ""},
        VersionTextCase{"OneLineEnded", "1.11.0\r\n", "1.11.0", ""},
        VersionTextCase{"Empty", "", "", ""},
        VersionTextCase{"ByteOrderMarkDropped", "\xEF\xBB\xBF" "1.10.1\n2026", "1.10.1", "2026"},
        VersionTextCase{"Latin1Date", "2.0\n3 F\xE9vrier", "2.0", QString::fromUtf8("3 F\xC3\xA9vrier")},
        VersionTextCase{"LongLinesCut", QByteArray(5000, '7') + "\n" + QByteArray(300, 'd'), QString(64, '7'),
                        QString(64, 'd')}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(VersionVerdictTest, OnlyTheExactTextIsTheLatest)
{
    // When current, the prompt and the status are the same text and the title is empty.
    const VersionVerdict latest = VersionVerdict::judge({"1.10.1", "12 March 2026"}, programVersion());
    EXPECT_TRUE(latest.latest);
    EXPECT_EQ(latest.message, "You have the latest version - 1.10.1");
    EXPECT_EQ(latest.status, latest.message);
    EXPECT_EQ(latest.title, "");

    // Only exact text equality counts as current, so a trailing blank, an older version, a higher
    // one such as 1.10.10 and an empty string are all out of date.
    for (const QString &other : {QStringLiteral("1.10.1 "), QStringLiteral("1.9.8"), QStringLiteral("1.10.10"),
                                 QStringLiteral("")}) {
        const VersionVerdict verdict = VersionVerdict::judge({other, "12 March 2026"}, programVersion());
        EXPECT_FALSE(verdict.latest) << qPrintable(other);
        EXPECT_EQ(verdict.message,
                  "Your version is out of date, the latest version is " + other + " last updated on 12 March 2026");
        EXPECT_EQ(verdict.status, "Out of date!  Last version was on 12 March 2026");
        EXPECT_EQ(verdict.title, "Out of date!");
    }
}

TEST(VersionVerdictTest, WithoutADateTheOutOfDateTextsEndEmpty)
{
    // A one-line text gives an empty date, which both out-of-date texts keep as an empty tail.
    const VersionVerdict verdict = VersionVerdict::judge(VersionText::parse("1.11.0"), programVersion());
    EXPECT_EQ(verdict.message, "Your version is out of date, the latest version is 1.11.0 last updated on ");
    EXPECT_EQ(verdict.status, "Out of date!  Last version was on ");
}

TEST(ProgramVersionTest, VersionLine)
{
    // versionLine prefixes the program version with "Version - ".
    EXPECT_EQ(programVersion(), "1.10.1");
    EXPECT_EQ(versionLine(), "Version - 1.10.1");
}
