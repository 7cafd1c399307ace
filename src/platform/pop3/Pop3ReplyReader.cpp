/*
 * Turns raw bytes into POP3 replies, one status line or a dot-terminated block. feed() appends
 * bytes and cuts any line longer than kMaxLine, dropping its rest up to the next LF; read() takes
 * lines from nextLine() and builds a reply in m_reply across calls, answering Ready, NeedMore or
 * Failed. m_pos marks consumed bytes and m_scan how far an unfinished line was already searched. A
 * failure empties the buffer and keeps its error until reset().
 */
#include "Pop3ReplyReader.h"

#include <cstring>

namespace tarnwell {

namespace {

// A short printable excerpt of a bad line for the failure text.
QString excerpt(const QByteArray &line)
{
    constexpr qsizetype kShown = 40;
    QString shown;
    for (qsizetype i = 0; i < line.size() && i < kShown; ++i) {
        const uchar c = uchar(line.at(i));
        shown += (c >= 0x20 && c < 0x7f) ? QChar(char16_t(c)) : QChar(u'?');
    }
    if (line.size() > kShown)
        shown += QStringLiteral("...");
    return shown;
}

bool isStatus(const QByteArray &line, bool *ok)
{
    // "+OK" alone or followed by a space counts, so "+OKAY" is not a status line.
    if (line.startsWith("+OK") && (line.size() == 3 || line.at(3) == ' ')) {
        *ok = true;
        return true;
    }
    if (line.startsWith("-ERR") && (line.size() == 4 || line.at(4) == ' ')) {
        *ok = false;
        return true;
    }
    return false;
}

} // namespace

void Pop3ReplyReader::feed(const QByteArray &bytes)
{
    if (failed())
        return;
    QByteArrayView fresh(bytes);
    if (m_dropping) {
        // With no LF in this chunk the whole chunk still belongs to the cut line and is dropped.
        const qsizetype lf = fresh.indexOf('\n');
        if (lf < 0)
            return;
        // The cut line was ended when it was cut.
        fresh = fresh.sliced(lf + 1);
        m_dropping = false;
    }
    if (fresh.isEmpty())
        return;
    compact();
    m_buffer.append(fresh);
    const qsizetype lastLf = fresh.lastIndexOf('\n');
    // m_tail is the length of the unfinished last line: with a tail of 10, "abc" makes 13 while
    // "abc\nde" makes 2.
    m_tail = lastLf < 0 ? m_tail + fresh.size() : fresh.size() - lastLf - 1;
    // Cut an overlong line as soon as it is seen, not when its end arrives; one
    // byte more is kept for a CR that may end it.
    if (m_tail > kMaxLine + 1)
        cutTail();
}

void Pop3ReplyReader::cutTail()
{
    // Keeps kMaxLine + 1 bytes of the tail: a tail of kMaxLine + 5 loses 4 bytes.
    m_buffer.truncate(m_buffer.size() - (m_tail - (kMaxLine + 1)));
    // The scan offset could point past the truncated end, so it is clamped.
    m_scan = qMin(m_scan, pending());
    m_dropping = true;
    // The kept bytes end the line as if its LF had come.
    m_buffer.append('\n');
    m_tail = 0;
}

bool Pop3ReplyReader::nextLine(QByteArray &line)
{
    const char *start = m_buffer.constData() + m_pos;
    const qsizetype unread = m_buffer.size() - m_pos;
    // The search starts at m_scan, so bytes already searched for an unfinished line are not
    // searched again.
    const void *lf = std::memchr(start + m_scan, '\n', size_t(unread - m_scan));
    if (!lf) {
        m_scan = unread;
        return false;
    }
    qsizetype length = static_cast<const char *>(lf) - start;
    const qsizetype consumed = length + 1;
    if (length > 0 && start[length - 1] == '\r')
        --length;
    // The line is clipped to kMaxLine, which drops the extra kept byte when it was not a CR.
    line = QByteArray(start, qMin(length, kMaxLine));
    m_pos += consumed;
    m_scan = 0;
    return true;
}

Pop3ReplyReader::Result Pop3ReplyReader::read(Shape shape, Pop3Reply &reply, qsizetype maxBlock, Excess excess)
{
    QByteArray line;
    while (!failed()) {
        if (!nextLine(line))
            break;
        if (!m_started) {
            bool ok = false;
            if (!isStatus(line, &ok)) {
                fail(QStringLiteral("The server sent an invalid reply: ") + excerpt(line));
                break;
            }
            m_started = true;
            m_reply = Pop3Reply{ok, line, {}};
            m_blockBytes = 0;
            m_blockFull = false;
            // A "-ERR" reply has no block even for a multi-line command, so it is finished at
            // once.
            if (shape == Shape::Status || !ok) {
                reply = std::move(m_reply);
                m_reply = {};
                m_started = false;
                return Result::Ready;
            }
            continue;
        }
        // Only a lone "." ends the block; dot-stuffed lines such as "..x" lose their first dot
        // below.
        if (line == ".") {
            reply = std::move(m_reply);
            m_reply = {};
            m_started = false;
            return Result::Ready;
        }
        if (line.startsWith('.'))
            line.remove(0, 1);
        // Once the block is full, the remaining lines are skipped until the terminating ".".
        if (m_blockFull)
            continue;
        // Each line counts 2 more bytes for its CRLF: with maxBlock 100, 90 used and a 20-byte
        // line, room is 8, the line is cut to 8 and the block reaches 100.
        if (excess == Excess::Cut && m_blockBytes + line.size() + 2 > maxBlock) {
            m_blockFull = true;
            const qsizetype room = maxBlock - m_blockBytes - 2;
            // With no room left the line is dropped whole.
            if (room > 0) {
                line.truncate(room);
                m_blockBytes += room + 2;
                m_reply.lines.append(line);
            }
            continue;
        }
        m_blockBytes += line.size() + 2;
        if (m_blockBytes > maxBlock) {
            fail(maxBlock == kDefaultMaxBlock
                     ? QStringLiteral("The server sent a reply larger than 10 MiB")
                     : QStringLiteral("The server sent a reply larger than %1 bytes").arg(maxBlock));
            break;
        }
        m_reply.lines.append(line);
    }
    return failed() ? Result::Failed : Result::NeedMore;
}

void Pop3ReplyReader::fail(const QString &text)
{
    if (m_error.isEmpty())
        m_error = text;
    // Buffered input is discarded so nothing more is parsed; m_error stays until reset().
    m_buffer.clear();
    m_pos = 0;
    m_scan = 0;
    m_tail = 0;
    m_dropping = false;
    m_reply = {};
    m_started = false;
}

void Pop3ReplyReader::compact()
{
    // Removes consumed bytes only when they make up half the buffer or more, so the copy cost
    // stays proportional to the data fed; 60 consumed of 100 triggers it, 40 does not.
    if (m_pos > 0 && m_pos * 2 >= m_buffer.size()) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
}

void Pop3ReplyReader::reset()
{
    m_buffer.clear();
    m_pos = 0;
    m_scan = 0;
    m_tail = 0;
    m_dropping = false;
    m_started = false;
    m_reply = {};
    m_blockBytes = 0;
    m_blockFull = false;
    m_error.clear();
}

} // namespace tarnwell
