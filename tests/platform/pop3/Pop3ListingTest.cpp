/*
 * Tests the pure helpers that turn POP3 replies into data. They cover the message count from a
 * STAT reply, per-message sizes and unique ids from numbered listing lines, the header block kept
 * from a partial retrieval, and case-insensitive capability lookup. The last tests cover
 * MessageIdentity, which finds messages flagged in an earlier listing again after the server's
 * numbering has changed, first by unique id and then, when there are no ids, by size plus header.
 * In the expected results, list positions are zero-based and message numbers are one-based.
 */
#include "platform/pop3/HeaderLines.h"
#include "platform/pop3/MessageIdentity.h"
#include "platform/pop3/Pop3Capabilities.h"
#include "platform/pop3/Pop3Listing.h"

#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

using Lines = QList<QByteArray>;

class Pop3ListingTest : public test::HomeTest
{
};

TEST_F(Pop3ListingTest, MessageCountFromStat)
{
    EXPECT_EQ(Pop3Listing::messageCount("+OK 3 1200"), 3);
    EXPECT_EQ(Pop3Listing::messageCount("+OK 0 0"), 0);
    // Runs of spaces between the fields are accepted, and anything after the size is ignored.
    EXPECT_EQ(Pop3Listing::messageCount("+OK  12   99 extra"), 12);
    // Refused: a missing count, a word or negative number, an -ERR reply, and a count with letters
    // glued to it.
    for (const QByteArray bad : {"+OK", "+OK many 3", "+OK -1 0", "-ERR 3 4", "+OK 3x 4"})
        EXPECT_FALSE(Pop3Listing::messageCount(bad).has_value()) << bad.toStdString();
}

TEST_F(Pop3ListingTest, SizesMustNumberEveryMessageInOrder)
{
    // Each line must start with its one-based message number. Anything after the size is ignored.
    EXPECT_EQ(Pop3Listing::sizes({"1 100", "2 2048 extra"}, 2), (QList<qint64>{100, 2048}));
    EXPECT_EQ(Pop3Listing::sizes({}, 0), QList<qint64>{});
    // Each bad listing breaks one rule for two messages: a line missing, a gap in numbering, the
    // wrong order, a size that is not a number, no size at all, a negative size, or one line too
    // many.
    const QList<Lines> bad{{"1 100"}, {"1 100", "3 5"}, {"2 5", "1 100"}, {"1 x", "2 5"}, {"1", "2 5"}, {"1 -5", "2 5"},
                           {"1 1", "2 2", "3 3"}};
    for (const Lines &lines : bad)
        EXPECT_FALSE(Pop3Listing::sizes(lines, 2).has_value()) << lines.join('|').toStdString();
}

TEST_F(Pop3ListingTest, UniqueIdsMustBeDistinctAndPrintable)
{
    EXPECT_EQ(Pop3Listing::uniqueIds({"1 abc", "2 x-9"}, 2), (Lines{"abc", "x-9"}));
    // Refused: a repeated id, a gap in numbering, too few lines, a 71-byte id and an id holding a
    // control byte.
    const QList<Lines> bad{{"1 abc", "2 abc"}, {"1 abc", "3 def"}, {"1 abc"}, {"1 " + QByteArray(71, 'u'), "2 b"},
                           {"1 a\x01", "2 b"}};
    for (const Lines &lines : bad)
        EXPECT_FALSE(Pop3Listing::uniqueIds(lines, 2).has_value()) << lines.join('|').toStdString();
    // A 70-byte id passes, so 70 is the largest length accepted.
    EXPECT_TRUE(Pop3Listing::uniqueIds({"1 " + QByteArray(70, 'u'), "2 b"}, 2).has_value());
}

TEST_F(Pop3ListingTest, HeaderLinesKeepEveryLineInOneBlock)
{
    // Empty lines, a folded line and an embedded NUL must each stay one entry of their own, in
    // order.
    const QList<QByteArray> lines{"Subject: a", "", " folded", QByteArray("nul\0inside", 10), ""};
    HeaderLines kept;
    for (const QByteArray &line : lines)
        kept.append(line);
    ASSERT_EQ(kept.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(kept.at(i).toByteArray(), lines.at(i)) << "line " << i;
    EXPECT_EQ(kept.toList(), lines);
    EXPECT_EQ(kept.textSize(), 10 + 7 + 10);
    EXPECT_TRUE(kept == HeaderLines(lines));
    EXPECT_FALSE(kept == HeaderLines({"Subject: a", " folded", "", QByteArray("nul\0inside", 10), ""}))
        << "the same bytes cut into other lines differ";
    // A default-constructed block holds no lines.
    EXPECT_TRUE(HeaderLines().toList().isEmpty());
}

TEST_F(Pop3ListingTest, HeaderLinesDropTheBodyAndEndWithOneEmptyLine)
{
    // Everything after the first empty line is body and is dropped. The empty line itself is kept
    // as the block's end.
    EXPECT_EQ(Pop3Listing::headerLines({"Subject: a", " folded", "From: b", "", "body line"}).toList(),
              (Lines{"Subject: a", " folded", "From: b", ""}));
    EXPECT_EQ(Pop3Listing::headerLines({"Subject: no body", ""}).toList(), (Lines{"Subject: no body", ""}));
    // When the header never ends, an empty line is appended so that every result ends with exactly
    // one empty line.
    EXPECT_EQ(Pop3Listing::headerLines({"Subject: no blank line"}).toList(), (Lines{"Subject: no blank line", ""}));
    // An empty first line gives a block made only of that empty line.
    EXPECT_EQ(Pop3Listing::headerLines({"", "body"}).toList(), Lines{QByteArray()});
}

TEST_F(Pop3ListingTest, CapabilitiesAreMatchedWithoutCase)
{
    // "  UIDL  " shows that surrounding spaces are trimmed. "SASL PLAIN LOGIN" shows that only the
    // first word names the capability.
    const Pop3Capabilities caps({"TOP", "pipelining", "SASL PLAIN LOGIN", "  UIDL  "});
    EXPECT_TRUE(caps.isKnown());
    EXPECT_TRUE(caps.has("PIPELINING"));
    EXPECT_TRUE(caps.has("uidl"));
    EXPECT_TRUE(caps.has("SASL"));
    EXPECT_FALSE(caps.has("STLS"));
    EXPECT_FALSE(caps.has("PLAIN"));
    // unknown() stands for capabilities never learned; it answers false for every name.
    EXPECT_FALSE(Pop3Capabilities::unknown().isKnown());
    EXPECT_FALSE(Pop3Capabilities::unknown().has("TOP"));
}

// Builds one entry per size. ids.value(i) yields an empty id when ids is shorter, as in the
// size-only test. flagged holds zero-based positions.
QList<HeaderEntry> entries(const Lines &ids, const QList<qint64> &sizes, const QList<int> &flagged)
{
    QList<HeaderEntry> list;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        HeaderEntry e;
        e.size = sizes.at(i);
        e.uid = ids.value(i);
        e.flaggedForDeletion = flagged.contains(int(i));
        list.append(e);
    }
    return list;
}

TEST_F(Pop3ListingTest, FlaggedMessagesAreFoundAgainByUniqueId)
{
    // Sizes 1 to 4, with positions 1 ("b") and 3 ("d") flagged.
    const auto listed = entries({"a", "b", "c", "d"}, {1, 2, 3, 4}, {1, 3});
    // "a" was deleted elsewhere: every later message moved down by one.
    auto targets = MessageIdentity::byUniqueId(listed, {"b", "c", "d", "e"});
    EXPECT_TRUE(targets.missing.isEmpty());
    // numbers is indexed by listed position and holds the current one-based number, or 0 when the
    // entry is not a target. "b" is now first, so numbers[1] = 1; "d" is third, so numbers[3] = 3.
    EXPECT_EQ(targets.numbers, (QList<int>{0, 1, 0, 3}));
    // "d" is gone: only "b" is found.
    targets = MessageIdentity::byUniqueId(listed, {"a", "b", "c"});
    // missing lists the listed positions of flagged entries whose id is no longer on the server.
    EXPECT_EQ(targets.missing, QList<int>{3});
    EXPECT_EQ(targets.numbers, (QList<int>{0, 2, 0, 0}));
}

TEST_F(Pop3ListingTest, WithoutUniqueIdsSizeAndHeaderMustSingleOutTheMessage)
{
    // No ids. Sizes are 10, 20, 30 and 30, with positions 0 and 2 flagged, so the flagged sizes
    // are 10 and 30.
    auto listed = entries({}, {10, 20, 30, 30}, {0, 2});
    listed[0].lines = {"Subject: a", ""};
    listed[1].lines = {"Subject: b", ""};
    listed[2].lines = {"Subject: c", ""};
    listed[3].lines = {"Subject: d", ""};
    // Only messages of a flagged size are worth their header.
    EXPECT_EQ(MessageIdentity::headerCandidates(listed, {20, 10, 30, 40}), (QList<int>{2, 3}));

    // Headers fetched now, keyed by current one-based message number.
    const QHash<int, HeaderLines> now{{1, HeaderLines{"Subject: c", ""}}, {2, HeaderLines{"Subject: a", ""}}};
    auto targets = MessageIdentity::byHeader(listed, {30, 10}, now);
    // Message 1 (size 30, "Subject: c") matches listed position 2, and message 2 (size 10,
    // "Subject: a") matches position 0.
    EXPECT_EQ(targets.numbers, (QList<int>{2, 0, 1, 0}));
    EXPECT_TRUE(targets.missing.isEmpty());

    // The same size with another header, or the same header at another size, is another message.
    targets = MessageIdentity::byHeader(listed, {30, 11}, {{1, HeaderLines{"Subject: a", ""}}, {2, HeaderLines{"Subject: a", ""}}});
    // Message 1 has size 30 but the header of the size-10 entry, and message 2 has that header at
    // size 11, so neither flagged entry is found.
    EXPECT_EQ(targets.missing, (QList<int>{0, 2}));

    // Twins on the server: neither is touched.
    targets = MessageIdentity::byHeader(listed, {10, 10}, {{1, HeaderLines{"Subject: a", ""}}, {2, HeaderLines{"Subject: a", ""}}});
    EXPECT_EQ(targets.numbers.at(0), 0);
    // Both messages match listed position 0, so it gets number 0 and is reported missing instead
    // of picking one.
    EXPECT_EQ(targets.missing.first(), 0);
}

} // namespace
} // namespace tarnwell
