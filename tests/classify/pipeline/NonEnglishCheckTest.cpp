/*
 * Tests the non-English byte measure, the wording of its Range setting, and NonAsciiCheck running
 * inside the classifier pipeline. A table of text and Range pairs drives isNonEnglish. The fixture
 * places the check in the classifier's first optional slot, so judge, MarkForDeletion and
 * explainMessage all reach it. Tests change the check's settings on the shared options object
 * between calls and read asciiCount back afterwards.
 */
#include "PipelineFixture.h"

#include "classify/pipeline/ExplainMessage.h"
#include "classify/pipeline/NonEnglishCheck.h"

using namespace tarnwell;
using test::mail;

namespace {

// One table row: the text, the Range setting and the expected verdict. Range runs 0 one or more, 1
// a third, 2 a half, 3 two thirds, as the wording test names them. name is printed when the row
// fails.
struct RangeCase
{
    const char *name;
    QByteArray text;
    int range;
    bool nonEnglish;
};

QByteArray plain(int count)
{
    return QByteArray(count, 'a');
}

const QByteArray kEAcute = "\xc3\xa9"; // UTF-8: two bytes from 128 up

class IsNonEnglishTest : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(IsNonEnglishTest, CountsBytesBelow32AndFrom128Up)
{
    const RangeCase &c = GetParam();
    EXPECT_EQ(isNonEnglish(c.text, c.range), c.nonEnglish) << c.name;
}

// Worked shares: "ab" plus byte 200 is 1 x 100 / 3 = 33, which meets Range 1's %33 but not Range
// 2's %50. "a" plus byte 200 is 50, which meets Range 2 but not the %66 that Range 3 and an
// out-of-bounds Range 7 ask for. TAB is code 9, below 32, so Range 0 matches it, while code 127
// and space are not counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsNonEnglishTest,
    ::testing::Values(
        // 1 x 100 / 41 = 2.
        RangeCase{"one accented byte in 41, Range 0", plain(40) + "\xe9", 0, true},
        RangeCase{"one accented byte in 41, Range 1", plain(40) + "\xe9", 1, false},
        RangeCase{"1 of 3 at code 200, Range 1", "ab\xc8", 1, true},
        RangeCase{"1 of 3 at code 200, Range 2", "ab\xc8", 2, false},
        RangeCase{"TAB, Range 0", "free\tcash", 0, true},
        RangeCase{"2 in 3, Range 3", "a\xc8\xc8", 3, true},
        RangeCase{"1 in 2, Range 3", "a\xc8", 3, false},
        RangeCase{"1 in 2, Range 2", "a\xc8", 2, true},
        RangeCase{"a Range out of its bounds counts as two thirds", "a\xc8", 7, false},
        RangeCase{"code 127 is plain", "abc\x7f", 0, false},
        RangeCase{"space is plain", "a b c", 0, false},
        RangeCase{"empty text", "", 0, false},
        // UTF-8 "é" is two bytes: 2 x 100 / 3 = 66.
        RangeCase{"UTF-8 letter counts as two", "a" + kEAcute, 3, true}));

TEST(NonEnglishWordingTest, NamesTheRange)
{
    EXPECT_EQ(nonEnglishWording(0), "contains one or more");
    EXPECT_EQ(nonEnglishWording(1), "contains at least one third (%33)");
    EXPECT_EQ(nonEnglishWording(2), "contains at least one half (%50)");
    EXPECT_EQ(nonEnglishWording(3), "contains at least two thirds (%66)");
    EXPECT_EQ(nonEnglishWording(9), "contains at least two thirds (%66)");
}

class NonAsciiCheckTest : public test::PipelineTest
{
protected:
    // Only the first optional slot is filled, so this check alone runs among the optional checks.
    void SetUp() override { classifier.setOptionalChecks({&check, nullptr, nullptr}); }

    // A message whose From line carries this display name as it stands.
    static MessageInput from(const QByteArray &fromValue, const QByteArray &subject)
    {
        MessageInput input{subject, "x@example.com", "", 1000, {}};
        input.headerLines = {"From: " + fromValue, "Subject: " + subject, ""};
        return input;
    }

    // The reason lines of an explanation of the message.
    QList<QByteArray> explain(const MessageInput &message)
    {
        // mid(3, 1) keeps just the fourth line of the explanation, so each expectation compares
        // exactly one reason.
        return explainMessage(classifier, messages.add(message)).mid(3, 1);
    }

    // options belongs to the PipelineTest base, so it exists before this member is built from it.
    NonAsciiCheck check{options};
};

TEST_F(NonAsciiCheckTest, TheNameIsCutAtItsFirstParenthesis)
{
    options.asciiRange = 0;
    // With Range 0 a single counted byte in the display name is enough, so only the cut at the
    // parenthesis keeps this message unmarked.
    EXPECT_EQ(judge(from("Anna Smith (\xc8\xc9\xca) <a@example.com>", "hello")), kNoMark);
    EXPECT_EQ(judge(from("Anna \xc8\xc9\xca <a@example.com>", "hello")), kQuestionMark);
    // The address part is never tested.
    EXPECT_EQ(judge(from("Anna <\xc8\xc9@example.com>", "hello")), kNoMark);
    // Of the three judgements only the middle one matched, and the counter stands at 1.
    EXPECT_EQ(options.asciiCount, QStringLiteral("1"));
}

TEST_F(NonAsciiCheckTest, TheOptionChoosesTheMarkAndTheCounterRisesOnEveryJudgement)
{
    const int index = messages.add(mail("a@example.com", "Anna", "\xc8\xc9 offer"));
    // The row is judged on arrival and again by the pass over all rows; with asciiDeletes still
    // off both give the question mark.
    classifier.judgeArrivedRow(index);
    classifier.MarkForDeletion(MessageJudge::kAllRows);
    EXPECT_EQ(messages.mark(index), kQuestionMark);
    explainMessage(classifier, index);
    EXPECT_EQ(options.asciiCount, QStringLiteral("3")) << "arrival, second pass and explanation each count";

    options.asciiOn = false;
    classifier.MarkForDeletion(MessageJudge::kAllRows);
    EXPECT_EQ(options.asciiCount, QStringLiteral("3")) << "off: not judged, not counted";

    options.asciiOn = true;
    options.asciiDeletes = true;
    // The earlier question mark is cleared so the single-row pass can be seen to set the delete
    // mark.
    messages.setMark(index, kNoMark);
    classifier.MarkForDeletion(index);
    EXPECT_EQ(messages.mark(index), kDeleteMark);
}

TEST_F(NonAsciiCheckTest, ReasonsNameTheSubjectOrTheWholeFromValue)
{
    // Range 1 needs a third; the subject has 2 counted bytes in 4, a share of 50.
    options.asciiRange = 1;
    EXPECT_EQ(explain(mail("a@example.com", "Anna", "\xc8\xc9 x")),
              QList<QByteArray>{"Question :  Subject (\xc8\xc9 x)  contains at least one third (%33) "
                                "\"Non-English (garbled) characters\" "});
    options.asciiDeletes = true;
    // The subject holds no counted byte, so only the From value can match, and the reason quotes
    // it whole, address included.
    const QByteArray fromValue = "\xc8\xc9\xca <a@example.com>";
    EXPECT_EQ(explain(from(fromValue, "plain words")),
              QList<QByteArray>{"Delete   :  Sender (" + fromValue
                                + ")  contains at least one third (%33) \"Non-English (garbled) characters\" "});
}

} // namespace
