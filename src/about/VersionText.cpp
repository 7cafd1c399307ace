/*
 * Reads the first two lines of "ver.txt" into a VersionText and compares its version with the
 * running one. parse drops a UTF-8 byte-order mark, splits off two lines and decodes each under a
 * length cap. judge then builds the box, status and title texts for either verdict.
 */
#include "VersionText.h"

#include "platform/ByteText.h"

namespace tarnwell {

namespace {

// The first two lines, ended by LF, CR LF or CR.
std::pair<QByteArrayView, QByteArrayView> firstTwoLines(QByteArrayView bytes)
{
    QByteArrayView lines[2];
    qsizetype start = 0;
    // Stops once the bytes run out, leaving any remaining line as an empty view; "1.2" alone gives
    // version "1.2" and an empty date.
    for (int n = 0; n < 2 && start < bytes.size(); ++n) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        lines[n] = bytes.sliced(start, end - start);
        // CR LF counts as one break: for "a\r\nb" end moves from the CR at 1 to the LF at 2, start
        // becomes 3, and the second line is "b".
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return {lines[0], lines[1]};
}

QString lineText(QByteArrayView line)
{
    // Cut on bytes first so a huge line is never decoded whole; four bytes a character at most.
    const QString text = displayText(line.first(std::min<qsizetype>(line.size(), VersionText::kMaxLength * 4)).toByteArray());
    // At most kMaxLength * 4 = 256 bytes are decoded, then the text is cut to 64 characters.
    return text.left(VersionText::kMaxLength);
}

} // namespace

VersionText VersionText::parse(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const auto [first, second] = firstTwoLines(bytes);
    return {lineText(first), lineText(second)};
}

VersionVerdict VersionVerdict::judge(const VersionText &text, const QString &running)
{
    VersionVerdict verdict;
    verdict.latest = text.version == running;
    if (verdict.latest) {
        verdict.message = QStringLiteral("You have the latest version - ") + text.version;
        verdict.status = verdict.message;
    } else {
        verdict.message = QStringLiteral("Your version is out of date, the latest version is ") + text.version
                          + QStringLiteral(" last updated on ") + text.date;
        // The title is set only in the out-of-date branch, so a latest verdict leaves it empty,
        // which means unchanged.
        verdict.status = QStringLiteral("Out of date!  Last version was on ") + text.date;
        verdict.title = QStringLiteral("Out of date!");
    }
    return verdict;
}

} // namespace tarnwell
