/*
 * Feeds byte logs to LogParser and checks the LogEntries it returns: check lines, five-line
 * deletion records, and the list of mailboxes named on check lines. The parser is built with a
 * function that supplies the current time. Here that function returns a fixed 'NOW', which is used
 * when a deletion header has no time. The tests pin down how fields are cut from fixed positions
 * and words, and what ends a line. They also cover how short or cut-off records fill empty fields,
 * which lines make no entry, how non-UTF-8 bytes decode, and the 255-character cap.
 */
#include "support/PrintTo.h"

#include "activity/LogParser.h"

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The clock function returns a fixed value, so any fallback time shows up as the literal NOW.
LogEntries parse(const QByteArray &text)
{
    return LogParser([] { return QStringLiteral("NOW"); }).parse(text);
}

// A log as the program writes it, with a record of every kind, a line from a
// 24-hour clock, and lines that are no records at all.
const QByteArray kLog = "MAIL CHECK 3 msg(s) for \"alice\" on server pop.example.net at Wed 1/5/2000 3:05 PM\r\n"
                        "ERROR Operation timed out FOR alice ON pop.example.net AT Wed 1/5/2000 3:06 PM\r\n"
                        "Automatic mode enabled at Wed 1/5/2000 3:07 PM\r\n"
                        "\r\n"
                        "DELETE SPAM on Wed 1/5/2000 3:10 PM\r\n"
                        "   Server:  pop.example.net Mailbox: alice\r\n"
                        "   Subject: MAIL CHECK is in this subject\r\n"
                        "   Sender:  Seller@Spam.Example Best Seller\r\n"
                        "   Size:    2048  Date: 1/4/2000 11:59:00 PM\r\n"
                        "MAIL CHECK 0 msg(s) for \"ALICE\" on server pop.example.net at Thu 06.01.2000 17:45\r\n"
                        "DELETE SPAM on Thu 1/6/2000 9:00 AM\r\n"
                        "   Server:  pop.b Mailbox: bob smith\r\n"
                        "   Subject: hi\r\n"
                        "   Sender:  nobody@b.example \r\n"
                        "   Size:    77  Date: x\r\n"
                        "MAIL CHECK 5 msg(s) for \"carol\" on server pop.c at Fri 1/7/2000 8:00 AM\n"
                        "DELETE SPAM on Fri 1/7/2000 8:01 AM\r\n"
                        "   Server:  pop.c Mailbox: carol\r\n";

TEST(LogParser, ChecksAreReadByTheirFixedPositions)
{
    const LogEntries entries = parse(kLog);
    ASSERT_EQ(entries.checks.size(), 3);
    const CheckEntry &first = entries.checks.at(0);
    // Log lines are counted from 1.
    EXPECT_EQ(first.line, 1);
    EXPECT_EQ(first.count, "3");
    EXPECT_EQ(first.mailbox, "alice");
    EXPECT_EQ(first.server, "pop.example.net");
    EXPECT_EQ(first.date, "1/5/2000");
    EXPECT_EQ(first.time, "3:05 PM");
    // A 24-hour clock: the last two words are the date and the time.
    EXPECT_EQ(entries.checks.at(1).count, "0");
    EXPECT_EQ(entries.checks.at(1).date, "06.01.2000");
    // The time takes the last two words, so on a 24-hour line it holds the date as well as the
    // clock time.
    EXPECT_EQ(entries.checks.at(1).time, "06.01.2000 17:45");
    // A bare LF ends a line too.
    EXPECT_EQ(entries.checks.at(2).line, 16);
    EXPECT_EQ(entries.checks.at(2).time, "8:00 AM");
}

TEST(LogParser, DeletionRecordsAreFiveLinesWithLowerCaseSenders)
{
    const LogEntries entries = parse(kLog);
    // The subject text containing 'MAIL CHECK' sits inside a deletion record and adds no check,
    // since the check count stays 3.
    ASSERT_EQ(entries.deletions.size(), 3);
    const DeletionEntry &named = entries.deletions.at(0);
    EXPECT_EQ(named.line, 5);
    EXPECT_EQ(named.mailbox, "alice");
    EXPECT_EQ(named.server, "pop.example.net");
    EXPECT_EQ(named.date, "1/5/2000");
    EXPECT_EQ(named.time, "3:10 PM");
    EXPECT_EQ(named.size, "2048");
    // The real name stays on both the sender and the domain.
    EXPECT_EQ(named.sender, "seller@spam.example best seller");
    // The domain is everything after the @, so the real name trails it here too.
    EXPECT_EQ(named.domain, "spam.example best seller");

    const DeletionEntry &nameless = entries.deletions.at(1);
    // The mailbox keeps its inner space, so 'bob smith' is read whole.
    EXPECT_EQ(nameless.mailbox, "bob smith");
    // The trailing space after the address is dropped when no real name follows it.
    EXPECT_EQ(nameless.sender, "nobody@b.example");
    EXPECT_EQ(nameless.domain, "b.example");
    EXPECT_EQ(nameless.size, "77");
}

TEST(LogParser, ARecordCutOffByTheEndOfTheFileStillCounts)
{
    // The carol record stops after its Server line, at the end of the input. The missing Sender
    // and Size lines leave those fields empty, and the entry is still kept.
    const DeletionEntry &cut = parse(kLog).deletions.at(2);
    EXPECT_EQ(cut.line, 17);
    EXPECT_EQ(cut.server, "pop.c");
    EXPECT_EQ(cut.mailbox, "carol");
    EXPECT_EQ(cut.time, "8:01 AM");
    EXPECT_EQ(cut.sender, "");
    EXPECT_EQ(cut.size, "");
    EXPECT_EQ(cut.domain, "");
}

TEST(LogParser, ErrorAndModeLinesNeverBecomeEntries)
{
    // Error lines, mode lines and unknown text are all skipped. Mailboxes come only from entries
    // of check lines, so all three lists stay empty.
    const LogEntries entries = parse("ERROR -ERR no FOR a ON b AT Wed 1/5/2000 3:06 PM\r\n"
                                     "Automatic mode disabled at Wed 1/5/2000 3:07 PM\r\n"
                                     "anything else\r\n");
    EXPECT_THAT(entries.checks, IsEmpty());
    EXPECT_THAT(entries.deletions, IsEmpty());
    EXPECT_THAT(entries.mailboxes, IsEmpty());
}

// A safety stop is neither a check nor a deletion, whatever its mailbox is called:
// the records around it read as they would without it.
TEST(LogParser, SafetyStopsNeverBecomeEntries)
{
    // The mailbox names copy the record keywords, yet none of these three lines yields an entry or
    // a mailbox.
    const QByteArray stops =
        "SAFETY STOP 6 of 10 msg(s) for \"alice\" on server pop.example.net at Wed 1/5/2000 3:06 PM\r\n"
        "SAFETY STOP 9 of 12 msg(s) for \"DELETE SPAM\" on server pop.b at Wed 1/5/2000 3:07 PM\r\n"
        "SAFETY STOP 11 of 11 msg(s) for \"MAIL CHECK 4 msg(s)\" on server pop.c at Wed 1/5/2000 3:08 PM\r\n";
    const LogEntries alone = parse(stops);
    EXPECT_THAT(alone.checks, IsEmpty());
    EXPECT_THAT(alone.deletions, IsEmpty());
    EXPECT_THAT(alone.mailboxes, IsEmpty());

    // Put between the first check and the records after it.
    const qsizetype afterFirst = kLog.indexOf("\r\n") + 2;
    // Inserting after the first CRLF puts the three stops between the first check and the error
    // line.
    const LogEntries mixed = parse(kLog.left(afterFirst) + stops + kLog.mid(afterFirst));
    const LogEntries plain = parse(kLog);
    ASSERT_EQ(mixed.checks.size(), plain.checks.size());
    ASSERT_EQ(mixed.deletions.size(), plain.deletions.size());
    for (qsizetype i = 0; i < plain.deletions.size(); ++i) {
        EXPECT_EQ(mixed.deletions.at(i).mailbox, plain.deletions.at(i).mailbox);
        EXPECT_EQ(mixed.deletions.at(i).sender, plain.deletions.at(i).sender);
        // Each later deletion moves down by exactly the three inserted lines; the first goes from
        // 5 to 8.
        EXPECT_EQ(mixed.deletions.at(i).line, plain.deletions.at(i).line + 3);
    }
    // Stops add no mailbox, so the list is the same as for the plain log.
    EXPECT_EQ(mixed.mailboxes, plain.mailboxes);
}

TEST(LogParser, MailboxesOfCheckLinesAreListedOnceRegardlessOfCase)
{
    // ALICE from the 24-hour check folds into the earlier alice, so three checks give only two
    // names.
    EXPECT_THAT(parse(kLog).mailboxes, ElementsAre("alice", "carol"));
}

TEST(LogParser, LinesWithoutTheirPartsGiveEmptyFields)
{
    // The first line has no ' msg(s) for' part, and the second has two spaces where the count
    // belongs.
    const LogEntries entries = parse("MAIL CHECK 7\r\nMAIL CHECK  msg(s) for \"x\"\r\nDELETE SPAM\r\n");
    ASSERT_EQ(entries.checks.size(), 1);
    EXPECT_EQ(entries.checks.at(0).count, "7");
    EXPECT_EQ(entries.checks.at(0).mailbox, "");
    // With only three words, the last two, 'CHECK 7', become the time.
    EXPECT_EQ(entries.checks.at(0).time, "CHECK 7");
    // A check line without a count makes no entry but offers its mailbox.
    EXPECT_THAT(entries.mailboxes, ElementsAre("", "x"));
    ASSERT_EQ(entries.deletions.size(), 1);
    // A bare DELETE SPAM header has no date word, so the date is empty.
    EXPECT_EQ(entries.deletions.at(0).date, "");
    // Fewer than two spaces: the time of now.
    EXPECT_EQ(entries.deletions.at(0).time, "NOW");
}

TEST(LogParser, BytesThatAreNotUtf8ReadAsLatin1)
{
    // The first name carries one non-UTF-8 byte, and the second carries a two-byte UTF-8 sequence.
    // Both must come out as the same string.
    const LogEntries entries = parse("MAIL CHECK 1 msg(s) for \"j\xfcrgen\" on server s at Wed 1/5/2000 3:05 PM\r\n"
                                     "MAIL CHECK 1 msg(s) for \"j\xc3\xbcrgen\" on server s at Wed 1/5/2000 3:05 PM\r\n");
    ASSERT_EQ(entries.checks.size(), 2);
    EXPECT_EQ(entries.checks.at(0).mailbox, QString::fromUtf8("j\xc3\xbcrgen"));
    EXPECT_EQ(entries.checks.at(1).mailbox, QString::fromUtf8("j\xc3\xbcrgen"));
}

TEST(LogParser, LongFieldsAreCutAt255Characters)
{
    const QByteArray name(300, 'n');
    const LogEntries entries = parse("DELETE SPAM on Wed 1/5/2000 3:10 PM\r\n   Server:  s Mailbox: " + name
                                     + "\r\n   Subject: \r\n   Sender:  a@" + name + "\r\n   Size:    1  Date: d\r\n");
    ASSERT_EQ(entries.deletions.size(), 1);
    // Fields of 300 characters are cut to 255.
    EXPECT_EQ(entries.deletions.at(0).mailbox.size(), 255);
    EXPECT_EQ(entries.deletions.at(0).sender.size(), 255);
    // 253 is the 255-character sender less its 'a@', which matches taking the domain from the
    // already cut sender.
    EXPECT_EQ(entries.deletions.at(0).domain.size(), 253);
}

} // namespace

} // namespace tarnwell::test
