#include "LogParser.h"

#include "platform/ByteText.h"

#include <QFile>
#include <QSet>

#include <cstring>
#include <string_view>
#include <unordered_map>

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
    qsizetype position() const { return m_pos; }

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

bool isAscii(QByteArrayView v)
{
    for (char c : v) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Bytes as text: UTF-8 when valid, else Latin-1.
QString decoded(QByteArrayView v)
{
    return isAscii(v) ? QString::fromLatin1(v) : displayText(v.toByteArray());
}

// Most field values recur thousands of times in a log (mailboxes, servers, dates,
// times, domains): each distinct one is decoded once and shared. Each kind of field
// has its own table, which stays small.
class FieldTexts
{
public:
    enum class Case { AsWritten, Lower };
    explicit FieldTexts(Case textCase = Case::AsWritten) : m_case(textCase) {}

    // The trimmed field. The keys point into the text being parsed.
    QString operator()(QByteArrayView bytes)
    {
        const QByteArrayView v = trimmed(bytes);
        const std::string_view key(v.data(), size_t(v.size()));
        const auto found = m_texts.find(key);
        if (found != m_texts.end())
            return found->second;
        QString text = decoded(v);
        if (m_case == Case::Lower)
            text = text.toLower();
        m_texts.emplace(key, text);
        return text;
    }

private:
    Case m_case;
    std::unordered_map<std::string_view, QString> m_texts;
};

QString trimmedText(const QString &text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    auto trims = [&](qsizetype i) { return text.at(i).unicode() <= 0x20 || text.at(i).unicode() == 0x7f; };
    while (b < e && trims(b))
        ++b;
    while (e > b && trims(e - 1))
        --e;
    return text.mid(b, e - b);
}

// From `from` to the end of the line; empty past it.
QByteArrayView rest(QByteArrayView line, qsizetype from)
{
    return from < line.size() ? line.sliced(from) : QByteArrayView();
}

// A field that runs to the end of the line, of at most kMaxField characters. Bytes
// are never fewer than characters, so a short one needs no cutting.
QString longField(FieldTexts &texts, QByteArrayView bytes)
{
    if (bytes.size() <= kMaxField)
        return texts(bytes);
    return trimmedText(decoded(bytes).left(kMaxField));
}

// From 0-based position `from` up to the next `stop` (or the end of the line).
QByteArrayView upTo(QByteArrayView line, qsizetype from, char stop)
{
    if (from >= line.size())
        return {};
    const qsizetype end = line.indexOf(stop, from);
    return line.sliced(from, (end < 0 ? line.size() : end) - from);
}

// The line's last two words: walking back from its end past the second space.
std::optional<QByteArrayView> lastTwoWords(QByteArrayView line)
{
    int spaces = 0;
    for (qsizetype i = line.size() - 1; i >= 0; --i) {
        if (line[i] == ' ' && ++spaces == 2)
            return line.sliced(i + 1);
    }
    return std::nullopt;
}

} // namespace

LogEntries LogParser::parse(QByteArrayView text, const Progress &progress) const
{
    constexpr int kLinesPerProgress = 8192;
    int nextProgress = kLinesPerProgress;
    LogEntries entries;
    FieldTexts field;  // mailboxes and servers
    FieldTexts dates;
    FieldTexts times;
    FieldTexts domains(FieldTexts::Case::Lower);
    auto plain = [](QByteArrayView bytes) { return decoded(trimmed(bytes)); }; // values seldom repeated
    std::optional<QString> now;
    auto timeOf = [&](QByteArrayView line) -> QString {
        if (const auto words = lastTwoWords(line))
            return times(*words);
        if (!now)
            now = m_timeNow ? m_timeNow() : QString();
        return *now;
    };
    QSet<QString> offered; // as written, to pass over repeats quickly
    QSet<QString> folded;  // case-folded, to keep one of each regardless of case
    auto addMailbox = [&](const QString &mailbox) {
        if (offered.contains(mailbox))
            return;
        offered.insert(mailbox);
        const QString key = mailbox.toCaseFolded();
        if (folded.contains(key))
            return;
        folded.insert(key);
        entries.mailboxes.append(mailbox);
    };

    LineReader lines(text);
    while (!lines.atEnd()) {
        const QByteArrayView line = lines.next();
        const int number = lines.lineNumber();
        if (progress && number >= nextProgress) {
            progress(lines.position());
            nextProgress = number + kLinesPerProgress;
        }
        // A safety stop names a mailbox, whose name may hold any of the words below.
        if (line.startsWith("SAFETY STOP "))
            continue;
        if (line.contains("MAIL CHECK ")) {
            CheckEntry check;
            check.line = number;
            check.count = plain(upTo(line, 11, ' '));
            if (const qsizetype at = line.indexOf("for \""); at >= 0)
                check.mailbox = field(upTo(line, at + 5, '"'));
            if (const qsizetype at = line.indexOf("on server "); at >= 0)
                check.server = field(upTo(line, at + 10, ' '));
            if (const qsizetype at = line.indexOf(" at "); at >= 0)
                check.date = dates(upTo(line, at + 8, ' '));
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
        deletion.date = dates(upTo(line, 19, ' '));
        deletion.time = timeOf(line);
        const QByteArrayView server = lines.next();
        lines.next(); // the subject is not used
        const QByteArrayView sender = lines.next();
        const QByteArrayView size = lines.next();
        if (server.contains("Server:"))
            deletion.server = field(upTo(server, 12, ' '));
        if (const qsizetype at = server.indexOf("Mailbox:"); at >= 0)
            deletion.mailbox = longField(field, rest(server, at + 9));
        if (const qsizetype at = size.indexOf("Size:"); at >= 0)
            deletion.size = plain(upTo(size, at + 9, ' '));
        if (const qsizetype at = sender.indexOf("Sender:"); at >= 0) {
            // The address with the real name, if any; the domain keeps that name too.
            const QByteArrayView bytes = rest(sender, at + 9);
            if (bytes.size() <= kMaxField) {
                const QByteArrayView address = trimmed(bytes);
                deletion.sender = decoded(address).toLower();
                if (const qsizetype sign = address.indexOf('@'); sign >= 0)
                    deletion.domain = domains(address.sliced(sign + 1));
            } else {
                deletion.sender = trimmedText(decoded(bytes).left(kMaxField)).toLower();
                if (const qsizetype sign = deletion.sender.indexOf(QLatin1Char('@')); sign >= 0)
                    deletion.domain = trimmedText(deletion.sender.mid(sign + 1, kMaxField));
            }
        }
        entries.deletions.append(std::move(deletion));
    }
    if (progress)
        progress(text.size());
    return entries;
}

std::optional<LogEntries> LogParser::readFile(const QString &path, const Progress &progress) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return parse(bytes, progress);
}

} // namespace tarnwell
