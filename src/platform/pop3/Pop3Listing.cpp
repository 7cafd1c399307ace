/*
 * Parses the STAT, LIST, UIDL and TOP replies of a maildrop into values. Each reader returns
 * nullopt on any deviation, and the per-line readers share numbered(), which demands that line i
 * carry the number i + 1.
 */
#include "Pop3Listing.h"

#include <QSet>

namespace tarnwell::Pop3Listing {

namespace {

// "n rest" with n the expected message number; returns the rest's first word.
std::optional<QByteArray> numbered(const QByteArray &line, int expected)
{
    // simplified() folds runs of spaces, so "3  4512 " for expected 3 gives "4512"; words after
    // the second are ignored.
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.size() < 2)
        return std::nullopt;
    bool ok = false;
    const int number = words.at(0).toInt(&ok);
    if (!ok || number != expected)
        return std::nullopt;
    return words.at(1);
}

bool isUniqueId(const QByteArray &id)
{
    // Only 0x21 to 0x7e are allowed, which rules out spaces and control bytes inside an id.
    if (id.isEmpty() || id.size() > 70)
        return false;
    for (const char c : id) {
        if (uchar(c) < 0x21 || uchar(c) > 0x7e)
            return false;
    }
    return true;
}

} // namespace

std::optional<int> messageCount(const QByteArray &statStatus)
{
    const QList<QByteArray> words = statStatus.simplified().split(' ');
    if (words.size() < 2 || words.at(0) != "+OK")
        return std::nullopt;
    bool ok = false;
    const int count = words.at(1).toInt(&ok);
    if (!ok || count < 0)
        return std::nullopt;
    return count;
}

std::optional<QList<qint64>> sizes(const QList<QByteArray> &lines, int count)
{
    // The number of lines must equal the STAT count exactly.
    if (lines.size() != count)
        return std::nullopt;
    QList<qint64> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto word = numbered(lines.at(i), i + 1);
        if (!word)
            return std::nullopt;
        bool ok = false;
        const qint64 size = word->toLongLong(&ok);
        // toLongLong() refuses text such as "12x" and values beyond qint64.
        if (!ok || size < 0)
            return std::nullopt;
        result.append(size);
    }
    return result;
}

std::optional<QList<QByteArray>> uniqueIds(const QList<QByteArray> &lines, int count)
{
    if (lines.size() != count)
        return std::nullopt;
    QList<QByteArray> result;
    result.reserve(count);
    QSet<QByteArray> seen;
    for (int i = 0; i < count; ++i) {
        const auto id = numbered(lines.at(i), i + 1);
        // One duplicate id rejects the whole list, not just the repeated entry.
        if (!id || !isUniqueId(*id) || seen.contains(*id))
            return std::nullopt;
        seen.insert(*id);
        result.append(*id);
    }
    return result;
}

HeaderLines headerLines(const QList<QByteArray> &topLines)
{
    HeaderLines header;
    for (const QByteArray &line : topLines) {
        if (line.isEmpty())
            break;
        header.append(line);
    }
    // The empty terminator is appended even when the lines held no empty line, as when a reply
    // ended inside the header.
    header.append(QByteArrayView());
    header.squeeze();
    return header;
}

} // namespace tarnwell::Pop3Listing
