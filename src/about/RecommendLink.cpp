/*
 * Builds a mailto link with a fixed subject and a three-part body. Each piece is percent-encoded
 * on its own and joined with encoded CRLFs.
 */
#include "RecommendLink.h"

#include "Maker.h"

namespace tarnwell {

namespace {
const QByteArray kLineBreak = QByteArrayLiteral("%0D%0A");
} // namespace

QUrl recommendLink(const QString &address)
{
    // Only '@' stays bare, so an address like "a?b" becomes "a%3Fb" and cannot start the query.
    const QByteArray to = QUrl::toPercentEncoding(address.trimmed(), "@");
    const QByteArray subject = QUrl::toPercentEncoding(QStringLiteral("Software recommendation"));
    const QByteArray body =
        QUrl::toPercentEncoding(QStringLiteral("Dear [name of friend],")) + kLineBreak + kLineBreak
        + QUrl::toPercentEncoding(
            QStringLiteral("Here is a great software product called Tarnwell that I want to share with you. "))
        + kLineBreak + kLineBreak
        + QUrl::toPercentEncoding(QStringLiteral("Have a look at it on the Velmora web site, ")
                                  + Maker::homePage().toString() + QStringLiteral(" ."))
        + kLineBreak;
    // StrictMode refuses malformed escapes instead of guessing; every part is already encoded.
    return QUrl::fromEncoded("mailto:" + to + "?subject=" + subject + "&body=" + body, QUrl::StrictMode);
}

} // namespace tarnwell
