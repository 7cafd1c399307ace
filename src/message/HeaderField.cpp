/*
 * Finds a header field in an entry's lines, joins its continuation lines and, for all fields but
 * two, decodes encoded words and cuts the result. headerField runs unfoldedField, then
 * readableText, then cutText, so the 255-byte cut counts the decoded bytes, not the sent ones.
 */
#include "HeaderField.h"

#include "message/EncodedWords.h"
#include "message/TextCut.h"

namespace tarnwell {

namespace {

bool beginsWithField(const QByteArray &line, const QByteArray &name)
{
    // The colon must follow the name at once: "subject: Hi" matches "Subject", but "Subject : Hi"
    // does not, and a bare "Subject" line is too short to match.
    return line.size() > name.size() && line.at(name.size()) == ':'
           && qstrnicmp(line.constData(), name.constData(), size_t(name.size())) == 0;
}

bool isContinuation(const QByteArray &line)
{
    return !line.isEmpty() && (line.at(0) == ' ' || line.at(0) == '\t');
}

// These two are read by machines, not people: they stay exactly as sent.
bool keptAsSent(const QByteArray &name)
{
    return name.compare("Content-Type", Qt::CaseInsensitive) == 0 || name.compare("X-UIDL", Qt::CaseInsensitive) == 0;
}

} // namespace

QByteArray unfoldedField(const QList<QByteArray> &lines, const QByteArray &name)
{
    if (name.isEmpty())
        return {};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        // An empty line ends the header, so a matching line in the body is never read.
        if (line.isEmpty())
            break;
        if (!beginsWithField(line, name))
            continue;
        QByteArray value = line.mid(name.size() + 1).trimmed();
        for (qsizetype j = i + 1; j < lines.size() && isContinuation(lines.at(j)); ++j) {
            const QByteArray part = lines.at(j).trimmed();
            // A field whose text starts on the next line gets no leading space.
            if (!value.isEmpty())
                value += ' ';
            value += part;
        }
        return value;
    }
    return {};
}

QByteArray readableText(const QByteArray &sent)
{
    bool decoded = false;
    QByteArray text = decodeEncodedWords(sent, &decoded);
    if (decoded)
        text.replace('_', ' ');
    return text;
}

QByteArray headerField(const QList<QByteArray> &lines, const QByteArray &name)
{
    const QByteArray value = unfoldedField(lines, name);
    if (keptAsSent(name))
        return value;
    return cutText(readableText(value));
}

} // namespace tarnwell
