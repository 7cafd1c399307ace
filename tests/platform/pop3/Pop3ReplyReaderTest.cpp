/*
 * Tests the incremental POP3 reply reader. Bytes arrive through feed(), and each read() asks for
 * one reply of a given Shape. It answers Ready once that reply is complete, NeedMore while bytes
 * are lacking, and Failed on invalid input, after which it refuses everything until reset(). The
 * tests cover single-line status replies, dot-terminated multi-line blocks with dot-unstuffing,
 * replies split into arbitrary pieces, the per-line limit kMaxLine (overlong lines are truncated,
 * not fatal), the block limit (fatal by default, or cut with Excess::Cut), and bare LF line ends.
 */
#include "platform/pop3/Pop3ReplyReader.h"

#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

using Shape = Pop3ReplyReader::Shape;
using Result = Pop3ReplyReader::Result;

// One reader and one reply are reused across reads. Each Ready read replaces what the reply held
// before.
class Pop3ReplyReaderTest : public test::HomeTest
{
protected:
    Pop3ReplyReader reader;
    Pop3Reply reply;
};

TEST_F(Pop3ReplyReaderTest, StatusLines)
{
    // Three replies sit in one buffer, and each Status read consumes exactly one line.
    reader.feed("+OK ready\r\n-ERR [AUTH] no\r\n+OK\r\n");
    ASSERT_EQ(reader.read(Shape::Status, reply), Result::Ready);
    EXPECT_TRUE(reply.ok);
    // status keeps the whole line, prefix included; ok reflects whether it starts with +OK.
    EXPECT_EQ(reply.status, "+OK ready");
    ASSERT_EQ(reader.read(Shape::Status, reply), Result::Ready);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.status, "-ERR [AUTH] no");
    ASSERT_EQ(reader.read(Shape::Status, reply), Result::Ready);
    EXPECT_EQ(reply.status, "+OK");
    // An empty buffer is not an error; the reader just waits.
    EXPECT_EQ(reader.read(Shape::Status, reply), Result::NeedMore);
}

TEST_F(Pop3ReplyReaderTest, MultiLineIsDotUnstuffedAndEndsAtTheDot)
{
    // The status line of a multi-line reply is not part of lines, and the second block holds a
    // single empty line before its dot.
    reader.feed("+OK\r\nSubject: a\r\n..hidden dot\r\n.\r\n+OK\r\n\r\n.\r\n+OK next\r\n");
    ASSERT_EQ(reader.read(Shape::MultiLine, reply), Result::Ready);
    // A leading doubled dot loses one dot.
    EXPECT_EQ(reply.lines, (QList<QByteArray>{"Subject: a", ".hidden dot"}));
    ASSERT_EQ(reader.read(Shape::MultiLine, reply), Result::Ready);
    EXPECT_EQ(reply.lines, QList<QByteArray>{QByteArray()});
    ASSERT_EQ(reader.read(Shape::Status, reply), Result::Ready);
    EXPECT_EQ(reply.status, "+OK next");
}

TEST_F(Pop3ReplyReaderTest, MultiLineErrorHasNoBlock)
{
    // After -ERR no block follows, so the "+OK" and "." that come next are a reply of their own.
    reader.feed("-ERR no such message\r\n+OK\r\n.\r\n");
    ASSERT_EQ(reader.read(Shape::MultiLine, reply), Result::Ready);
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.lines.isEmpty());
    ASSERT_EQ(reader.read(Shape::MultiLine, reply), Result::Ready);
    EXPECT_TRUE(reply.ok);
}

TEST_F(Pop3ReplyReaderTest, AnyPiecesGiveTheSameReplies)
{
    // The last reply ends with a bare LF. A piece of 64 bytes is larger than the whole wire, so
    // that case feeds everything at once.
    const QByteArray wire = "+OK 2 lines\r\nFrom: x\r\n.. dotted\r\n.\r\n+OK done\n";
    for (const int piece : {1, 2, 3, 7, 64}) {
        SCOPED_TRACE(piece);
        Pop3ReplyReader pieces;
        Pop3Reply first;
        Pop3Reply second;
        Result r1 = Result::NeedMore;
        Result r2 = Result::NeedMore;
        for (qsizetype at = 0; at < wire.size(); at += piece) {
            pieces.feed(wire.mid(at, piece));
            if (r1 != Result::Ready)
                r1 = pieces.read(Shape::MultiLine, first);
            // The Status read is tried only once the block is complete, so it never takes the
            // block's own lines.
            if (r1 == Result::Ready && r2 != Result::Ready)
                r2 = pieces.read(Shape::Status, second);
        }
        ASSERT_EQ(r1, Result::Ready);
        ASSERT_EQ(r2, Result::Ready);
        EXPECT_EQ(first.lines, (QList<QByteArray>{"From: x", ". dotted"}));
        EXPECT_EQ(second.status, "+OK done");
    }
}

// One input the reader must refuse, the Shape asked for, and the exact error text expected.
struct HostileCase
{
    const char *title;
    QByteArray wire;
    Shape shape;
    const char *error;
};

// Lets gtest print a case by its title instead of its raw bytes.
void PrintTo(const HostileCase &c, std::ostream *os)
{
    *os << c.title;
}

class Pop3ReplyReaderHostileTest : public test::HomeTest, public ::testing::WithParamInterface<HostileCase>
{
};

TEST_P(Pop3ReplyReaderHostileTest, FailsWithAClearText)
{
    Pop3ReplyReader reader;
    Pop3Reply reply;
    const QByteArray &wire = GetParam().wire;
    // Fed in large pieces, as a socket would.
    Result result = Result::NeedMore;
    // Stops at the first result other than NeedMore, so bytes after a failure are never fed.
    for (qsizetype at = 0; at < wire.size() && result == Result::NeedMore; at += 65536) {
        reader.feed(wire.mid(at, 65536));
        result = reader.read(GetParam().shape, reply);
    }
    EXPECT_EQ(result, Result::Failed);
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.error().toStdString(), GetParam().error);
    EXPECT_EQ(reader.pending(), 0) << "a failed reader keeps nothing";
}

// Each filler line is 10 + 990 + 2 = 1002 bytes. Lines are added until the block is at least 1000
// bytes past the default limit, then the dot is appended.
QByteArray bigBlock()
{
    QByteArray wire = "+OK\r\n";
    const QByteArray line = "X-Filler: " + QByteArray(990, 'f') + "\r\n";
    while (wire.size() < Pop3ReplyReader::kDefaultMaxBlock + 1000)
        wire += line;
    return wire + ".\r\n";
}

// The binary case shows that bytes which are not printable appear as "?" in the error. "+OKAY"
// shows that +OK must be followed by a space or the line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pop3ReplyReaderHostileTest,
    ::testing::Values(
        HostileCase{"garbage status", "HTTP/1.1 200 OK\r\n", Shape::Status,
                    "The server sent an invalid reply: HTTP/1.1 200 OK"},
        HostileCase{"binary status", QByteArray("\x00\x01\xff+OK\r\n", 8), Shape::Status,
                    "The server sent an invalid reply: ???+OK"},
        HostileCase{"status glued to text", "+OKAY\r\n", Shape::Status, "The server sent an invalid reply: +OKAY"},
        HostileCase{"block over 10 MiB", bigBlock(), Shape::MultiLine, "The server sent a reply larger than 10 MiB"}));

// An overlong line keeps its first 1 MiB and loses the rest up to its end; what
// follows it is read as usual, however the bytes were cut into pieces.
struct CutCase
{
    // Names the case in test output.
    const char *title;
    // Length of the overlong line, without its line end.
    qsizetype lineLength;
    // The line end used after each long line: CR LF or a bare LF.
    const char *ending;
    // Number of bytes handed to each feed() call.
    qsizetype piece;
};

void PrintTo(const CutCase &c, std::ostream *os)
{
    *os << c.title;
}

class Pop3ReplyReaderCutTest : public test::HomeTest, public ::testing::WithParamInterface<CutCase>
{
};

TEST_P(Pop3ReplyReaderCutTest, KeepsTheFirstMiBAndReadsOn)
{
    const CutCase &c = GetParam();
    // Without the 'b' marks every byte would be 'a', and a kept prefix taken from anywhere in the
    // line would look right.
    QByteArray longLine(c.lineLength, 'a');
    for (qsizetype i = 0; i < longLine.size(); i += 4096)
        longLine[i] = 'b'; // the kept bytes must be the line's own first bytes
    // The long line appears twice: inside a block between two short lines, and as the text of a
    // status reply followed by one more status reply.
    const QByteArray wire = "+OK header\r\nSubject: before\r\n" + longLine + c.ending + "Subject: after\r\n.\r\n"
                            + "+OK " + longLine + c.ending + "+OK next\r\n";
    Pop3ReplyReader reader;
    Pop3Reply block;
    Pop3Reply status;
    Pop3Reply next;
    // Counts finished replies. Each stage is tried after every feed, and a stage that finishes
    // lets the next one try in the same pass.
    int ready = 0;
    for (qsizetype at = 0; at < wire.size(); at += c.piece) {
        reader.feed(wire.mid(at, c.piece));
        if (ready == 0 && reader.read(Shape::MultiLine, block) == Result::Ready)
            ++ready;
        if (ready == 1 && reader.read(Shape::Status, status) == Result::Ready)
            ++ready;
        if (ready == 2 && reader.read(Shape::Status, next) == Result::Ready)
            ++ready;
        ASSERT_FALSE(reader.failed()) << reader.error().toStdString();
        // Holds while a line of up to 3 MiB streams through, so the bytes past the limit are
        // dropped as they come, not buffered.
        ASSERT_LE(reader.pending(), 2 * Pop3ReplyReader::kMaxLine + c.piece) << "the dropped bytes are not held";
    }
    ASSERT_EQ(ready, 3);
    ASSERT_EQ(block.lines.size(), 3);
    EXPECT_EQ(block.lines.at(0), "Subject: before");
    EXPECT_EQ(block.lines.at(1), longLine.left(Pop3ReplyReader::kMaxLine));
    EXPECT_EQ(block.lines.at(2), "Subject: after");
    // The "+OK " prefix counts toward the status line's limit.
    EXPECT_EQ(status.status, ("+OK " + longLine).left(Pop3ReplyReader::kMaxLine));
    EXPECT_EQ(next.status, "+OK next");
}

// Covers 64 KiB socket pieces, the whole wire in one 8 MiB piece, and a line exactly one byte over
// the limit with small and with limit-sized pieces. The bare-LF case uses 99991-byte pieces so
// boundaries fall at uneven places.
INSTANTIATE_TEST_SUITE_P(Cases, Pop3ReplyReaderCutTest,
                         ::testing::Values(CutCase{"1.5 MB, CR LF, socket pieces", 1536 * 1024, "\r\n", 65536},
                                           CutCase{"1.5 MB, CR LF, one piece", 1536 * 1024, "\r\n", 8 << 20},
                                           CutCase{"1 MiB and a byte, CR LF", Pop3ReplyReader::kMaxLine + 1, "\r\n",
                                                   65536},
                                           CutCase{"1 MiB and a byte, CR across pieces", Pop3ReplyReader::kMaxLine + 1,
                                                   "\r\n", Pop3ReplyReader::kMaxLine + 5},
                                           CutCase{"3 MB, bare LF, odd pieces", 3 << 20, "\n", 99991}));

TEST_F(Pop3ReplyReaderTest, ABlockCutAtItsLimitKeepsItsFirstBytesAndEndsAtTheDot)
{
    reader.feed("+OK\r\nA: 1\r\nB: 234567\r\nC: 3\r\n.\r\n+OK next\r\n");
    // "A: 1" and CR LF take 6 bytes, so 6 are left: "B: 2" and CR LF.
    ASSERT_EQ(reader.read(Shape::MultiLine, reply, 12, Pop3ReplyReader::Excess::Cut), Result::Ready);
    EXPECT_EQ(reply.lines, (QList<QByteArray>{"A: 1", "B: 2"}));
    // The cut block's remaining lines and its dot were skipped, so the next reply starts cleanly.
    ASSERT_EQ(reader.read(Shape::Status, reply), Result::Ready);
    EXPECT_EQ(reply.status, "+OK next");
}

TEST_F(Pop3ReplyReaderTest, ALineOfExactly1MiBIsAccepted)
{
    // The line limit is inclusive: a line of exactly kMaxLine bytes comes back whole.
    const QByteArray line(Pop3ReplyReader::kMaxLine, 'a');
    reader.feed("+OK\r\n" + line + "\r\n.\r\n");
    ASSERT_EQ(reader.read(Shape::MultiLine, reply), Result::Ready);
    ASSERT_EQ(reply.lines.size(), 1);
    EXPECT_EQ(reply.lines.first().size(), line.size());
}

TEST_F(Pop3ReplyReaderTest, AMissingTerminatorLeavesTheReplyUnfinished)
{
    reader.feed("+OK\r\nSubject: x\r\n");
    EXPECT_EQ(reader.read(Shape::MultiLine, reply), Result::NeedMore);
    // The reader reports that it is partway into a reply even though it has not failed.
    EXPECT_TRUE(reader.inReply());
    EXPECT_FALSE(reader.failed());
}

TEST_F(Pop3ReplyReaderTest, AFailedReaderAcceptsNothingUntilReset)
{
    reader.feed("garbage\r\n");
    EXPECT_EQ(reader.read(Shape::Status, reply), Result::Failed);
    reader.feed("+OK\r\n");
    // Valid input after a failure is still refused.
    EXPECT_EQ(reader.read(Shape::Status, reply), Result::Failed);
    // reset() clears the failure, so the next reply reads as usual.
    reader.reset();
    reader.feed("+OK\r\n");
    EXPECT_EQ(reader.read(Shape::Status, reply), Result::Ready);
}

TEST_F(Pop3ReplyReaderTest, BareLineFeedsEndLinesToo)
{
    // A bare LF ends the status line, the content line and the terminating dot alike.
    reader.feed("+OK\nA: b\n.\n");
    ASSERT_EQ(reader.read(Shape::MultiLine, reply), Result::Ready);
    EXPECT_EQ(reply.lines, QList<QByteArray>{"A: b"});
}

TEST_F(Pop3ReplyReaderTest, AChosenBlockLimitHolds)
{
    reader.feed("+OK\r\n0123456789\r\n.\r\n");
    // Without Excess::Cut, a 10-byte line over a 5-byte limit fails the read. The error names the
    // chosen limit.
    EXPECT_EQ(reader.read(Shape::MultiLine, reply, 5), Result::Failed);
    EXPECT_EQ(reader.error(), QStringLiteral("The server sent a reply larger than 5 bytes"));
}

} // namespace
} // namespace tarnwell
