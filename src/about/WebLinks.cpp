/*
 * Finds written-out web and mail addresses in a QTextDocument, formats them as underlined anchors,
 * and decides which link schemes may be opened. markWebLinks searches onward from the previous
 * cursor with one shared case-insensitive pattern. Each match has trailing punctuation trimmed and
 * is skipped when shorter than five characters or already inside an anchor; otherwise an anchor
 * format is merged onto the trimmed range.
 */
#include "WebLinks.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace tarnwell {

namespace {

const QRegularExpression &addressPattern()
{
    // Built once on first use; a match runs from the prefix to the first whitespace or excluded
    // character.
    static const QRegularExpression pattern(QStringLiteral(R"((?:https?://|www\.|mailto:)[^\s<>"{}|\\^`\[\]]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Sentence punctuation after an address is not part of it.
qsizetype trimmedLength(const QString &address)
{
    qsizetype length = address.size();
    while (length > 0 && QStringLiteral(".,;:!?)'").contains(address.at(length - 1)))
        --length;
    return length;
}

QString hrefFor(const QString &address)
{
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QStringLiteral("http://") + address;
    return address;
}

} // namespace

void markWebLinks(QTextDocument &document)
{
    QTextCursor found(&document);
    while (true) {
        found = document.find(addressPattern(), found);
        if (found.isNull())
            break;
        const QString address = found.selectedText();
        const qsizetype length = trimmedLength(address);
        const int start = found.selectionStart();
        QTextCursor probe(&document);
        // A cursor's character format is that of the character before it, so start + 1 probes the
        // match's first character.
        probe.setPosition(start + 1);
        if (length < 5 || probe.charFormat().isAnchor()) {
            found.setPosition(found.selectionEnd());
            continue;
        }
        QTextCursor link(&document);
        link.setPosition(start);
        link.setPosition(start + int(length), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(hrefFor(address.left(length)));
        format.setFontUnderline(true);
        format.setForeground(QColor(0x00, 0x33, 0xcc));
        link.mergeCharFormat(format);
        // The next search starts after the linked text; the trimmed punctuation is searched again
        // but cannot begin a match.
        found.setPosition(start + int(length));
    }
}

bool isOpenableLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // Any other scheme, file included, is refused, as is an invalid URL.
    return url.isValid()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
}

} // namespace tarnwell
