#include "LogParser.h"

#include "platform/ByteText.h"

#include <QFile>

#include <cstring>

namespace tarnwell {

namespace {

constexpr qsizetype kMaxField = 255;

// The file's lines: ended by LF, CR LF or a lone CR.
class LineReader
{
public:
    explicit LineReader(QByteArrayView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    int lineNumber() const { return m_line; }

    // The next line; empty past the end.
    QByteArrayView next()
    {
        if (atEnd())
            return {};
        ++m_line;
        const char *start = m_text.data() + m_pos;
        const qsizetype left = m_text.size() - m_pos;
        const void *lf = std::memchr(start, '\n', size_t(left));
        qsizetype length = lf ? static_cast<const char *>(lf) - start : left;
        const void *cr = std::memchr(start, '\r', size_t(length));
        if (cr) {
            length = static_cast<const char *>(cr) - start;
            const bool crlf = length + 1 < left && start[length + 1] == '\n';
            m_pos += length + (crlf ? 2 : 1);
        } else {
            m_pos += length + (lf ? 1 : 0);
        }
        return QByteArrayView(start, length);
    }

private:
    QByteArrayView m_text;
    qsizetype m_pos = 0;
    int m_line = 0;
};

bool isTrimmed(char c)
{
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
}

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && isTrimmed(v[b]))
        ++b;
    while (e > b && isTrimmed(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

QString fieldText(QByteArrayView v)
{
    return displayText(trimmed(v).toByteArray());
}

// From 0-based position `from` up to the next `stop` (or the end of the line).
QByteArrayView upTo(QByteArrayView line, qsizetype from, char stop)
{
    if (from >= line.size())
        return {};
    const qsizetype end = line.indexOf(stop, from);
    return line.sliced(from, (end < 0 ? line.size() : end) - from);
}

// From `from` to the end of the line, at most kMaxField characters.
QString restOfLine(QByteArrayView line, qsizetype from)
{
    if (from >= line.size())
        return {};
    QString text = displayText(line.sliced(from).toByteArray()).left(kMaxField);
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && (text.at(b).unicode() <= 0x20 || text.at(b).unicode() == 0x7f))
        ++b;
    while (e > b && (text.at(e - 1).unicode() <= 0x20 || text.at(e - 1).unicode() == 0x7f))
        --e;
    return text.mid(b, e - b);
}

// The line's last two words: walking back from its end past the second space.
std::optional<QByteArrayView> lastTwoWords(QByteArrayView line)
{
    int spaces = 0;
    for (qsizetype i = line.size() - 1; i >= 0; --i) {
        if (line[i] == ' ' && ++spaces == 2)
            return trimmed(line.sliced(i + 1));
    }
    return std::nullopt;
}

} // namespace

LogEntries LogParser::parse(QByteArrayView text) const
{
    LogEntries entries;
    std::optional<QString> now;
    auto timeOf = [&](QByteArrayView line) -> QString {
        if (const auto words = lastTwoWords(line))
            return displayText(words->toByteArray());
        if (!now)
            now = m_timeNow ? m_timeNow() : QString();
        return *now;
    };
    auto addMailbox = [&](const QString &mailbox) {
        for (const QString &known : std::as_const(entries.mailboxes)) {
            if (known.compare(mailbox, Qt::CaseInsensitive) == 0)
                return;
        }
        entries.mailboxes.append(mailbox);
    };

    LineReader lines(text);
    while (!lines.atEnd()) {
        const QByteArrayView line = lines.next();
        const int number = lines.lineNumber();
        if (line.contains("MAIL CHECK ")) {
            CheckEntry check;
            check.line = number;
            check.count = fieldText(upTo(line, 11, ' '));
            if (const qsizetype at = line.indexOf("for \""); at >= 0)
                check.mailbox = fieldText(upTo(line, at + 5, '"'));
            if (const qsizetype at = line.indexOf("on server "); at >= 0)
                check.server = fieldText(upTo(line, at + 10, ' '));
            if (const qsizetype at = line.indexOf(" at "); at >= 0) {
                check.date = fieldText(upTo(line, at + 8, ' '));
            }
            check.time = timeOf(line);
            addMailbox(check.mailbox);
            if (!check.count.isEmpty())
                entries.checks.append(std::move(check));
            continue;
        }
        if (!line.contains("DELETE SPAM"))
            continue;
        DeletionEntry deletion;
        deletion.line = number;
        deletion.date = fieldText(upTo(line, 19, ' '));
        deletion.time = timeOf(line);
        const QByteArrayView server = lines.next();
        lines.next(); // the subject is not used
        const QByteArrayView sender = lines.next();
        const QByteArrayView size = lines.next();
        if (server.contains("Server:"))
            deletion.server = fieldText(upTo(server, 12, ' '));
        if (const qsizetype at = server.indexOf("Mailbox:"); at >= 0)
            deletion.mailbox = restOfLine(server, at + 9);
        if (const qsizetype at = size.indexOf("Size:"); at >= 0)
            deletion.size = fieldText(upTo(size, at + 9, ' '));
        if (const qsizetype at = sender.indexOf("Sender:"); at >= 0) {
            deletion.sender = restOfLine(sender, at + 9).toLower();
            if (const qsizetype sign = deletion.sender.indexOf(QLatin1Char('@')); sign >= 0)
                deletion.domain = deletion.sender.mid(sign + 1, kMaxField);
        }
        entries.deletions.append(std::move(deletion));
    }
    return entries;
}

std::optional<LogEntries> LogParser::readFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return parse(bytes);
}

} // namespace tarnwell
