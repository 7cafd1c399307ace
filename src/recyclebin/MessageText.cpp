/*
 * Pulls readable text out of a raw message. splitPart cuts a message or part at its first blank
 * line. field and parameter read the header, and plainText walks multipart bodies depth-first
 * until it finds a text/plain part. That part's transfer encoding is undone and its charset
 * applied. When plainText returns a null string, messageText falls back to showing the whole
 * source.
 */
#include "MessageText.h"

#include "platform/ByteText.h"

#include <QList>
#include <QStringDecoder>

namespace tarnwell {

namespace {

// How deep multipart parts are looked into.
constexpr int kMaxDepth = 8;

// Holds one message or MIME part after it has been split at the blank line.
struct Part
{
    QByteArray header; // unfolded, lines joined by LF
    QByteArray body;
};

// Converts CRLF to LF first, so one blank-line search works for both line endings.
Part splitPart(const QByteArray &bytes)
{
    QByteArray text = bytes;
    text.replace("\r\n", "\n");
    // A message that starts with a blank line has an empty header, and its body begins after that
    // one LF.
    const qsizetype end = text.startsWith('\n') ? 0 : text.indexOf("\n\n");
    // With no blank line at all, the whole text is treated as header and the body is empty.
    if (end < 0)
        return {text, {}};
    QByteArray header = text.left(end);
    // Joins folded header lines: "Subject: a\n b" becomes "Subject: a b", so each field sits on
    // one line.
    header.replace("\n ", " ").replace("\n\t", " ");
    return {header, text.mid(end + (end == 0 ? 1 : 2))};
}

// The value of a header field, lower case, or empty.
QByteArray field(const QByteArray &header, const QByteArray &name)
{
    for (const QByteArray &line : header.split('\n')) {
        // The name must be followed directly by a colon and matched without regard to case.
        // "Content-Type: text/plain" gives "text/plain", while "Content-Type-X:" does not match.
        if (line.size() > name.size() && line.at(name.size()) == ':'
            && line.left(name.size()).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

// A parameter of a structured field ("boundary", "charset"), quotes removed.
QByteArray parameter(const QByteArray &value, const QByteArray &name)
{
    // For `multipart/mixed; boundary="abc"`, the first piece has no '=' and is skipped; the second
    // gives abc.
    for (QByteArray piece : value.split(';')) {
        piece = piece.trimmed();
        const qsizetype eq = piece.indexOf('=');
        if (eq <= 0 || piece.left(eq).trimmed().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        QByteArray v = piece.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return {};
}

// Decodes quoted-printable: "=3D" becomes the byte 0x3D, and '=' at the end of a line joins that
// line to the next.
QByteArray decodeQuotedPrintable(const QByteArray &body)
{
    QByteArray out;
    out.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        const char c = body.at(i);
        if (c != '=') {
            out += c;
            continue;
        }
        // Lines are already LF-only here, because splitPart converted CRLF before the body was
        // passed in.
        if (i + 1 < body.size() && body.at(i + 1) == '\n') {
            ++i; // a soft line break
            continue;
        }
        bool ok = false;
        const int value = body.mid(i + 1, 2).toInt(&ok, 16);
        // A '=' without two valid hex digits after it, for example at the very end, is kept as it
        // is.
        if (ok && i + 2 < body.size()) {
            out += char(value);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

QString decodeText(const QByteArray &bytes, const QByteArray &charset)
{
    if (!charset.isEmpty()) {
        // The charset is passed to Qt by name; a name Qt does not recognise makes the decoder
        // invalid and falls through to displayText.
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return displayText(bytes);
}

// A null result means no plain-text part was found here; the loop and messageText both test
// isNull, not isEmpty.
QString plainText(const Part &part, int depth)
{
    const QByteArray type = field(part.header, "Content-Type").toLower();
    if (type.startsWith("multipart/")) {
        const QByteArray boundary = parameter(field(part.header, "Content-Type"), "boundary");
        // A multipart with no boundary, or nesting deeper than kMaxDepth, yields nothing, which
        // bounds the recursion.
        if (boundary.isEmpty() || depth >= kMaxDepth)
            return {};
        const QByteArray delimiter = "\n--" + boundary;
        // The prepended LF lets a delimiter on the body's first line match "\n--boundary" like the
        // others.
        const QByteArray body = "\n" + part.body;
        qsizetype at = body.indexOf(delimiter);
        while (at >= 0) {
            // A part begins on the line after its delimiter line, which skips transport padding
            // and the rest of that line.
            const qsizetype start = body.indexOf('\n', at + delimiter.size());
            if (start < 0)
                break;
            const qsizetype next = body.indexOf(delimiter, start);
            // The part ends before the LF that precedes the next delimiter; that LF belongs to the
            // delimiter. With no next delimiter, the part runs to the end.
            const QByteArray inner = body.mid(start + 1, next < 0 ? -1 : next - start - 1);
            const QString text = plainText(splitPart(inner), depth + 1);
            // The first part that yields plain text wins, including a part nested inside a later
            // multipart.
            if (!text.isNull())
                return text;
            at = next;
        }
        return {};
    }
    // A part without a Content-Type is treated as plain text. Any other type, such as text/html,
    // gives nothing.
    if (!type.isEmpty() && !type.startsWith("text/plain"))
        return {};
    const QByteArray encoding = field(part.header, "Content-Transfer-Encoding").toLower();
    QByteArray body = part.body;
    // Other encodings (7bit, 8bit, binary, or none) are used as they stand.
    if (encoding == "quoted-printable")
        body = decodeQuotedPrintable(body);
    else if (encoding == "base64")
        body = QByteArray::fromBase64(body);
    return decodeText(body, parameter(field(part.header, "Content-Type"), "charset"));
}

} // namespace

QString messageText(const QByteArray &message)
{
    const QString text = plainText(splitPart(message), 0);
    // A message without plain text is shown whole, header included, rather than as nothing.
    return text.isNull() ? displayText(message) : text;
}

} // namespace tarnwell
