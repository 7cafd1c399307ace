/*
 * Picks the text a reader sees in a saved message file using GMime. readTextBody parses the file
 * with the stream kept open, and findTextParts walks the MIME tree for the first plain and the
 * first HTML part. partText streams the chosen part through transfer decoding into a
 * charset-converting stream held in memory. When parsing fails or no text part is found, rawBody
 * reads the file directly and returns what follows the header. Both reading paths stop at
 * kMaxShownBodyBytes and add the same note when they cut.
 */
#include "MimeTextBody.h"

#include "HtmlText.h"

#include <QFile>

#include <gmime/gmime.h>

#include <fcntl.h>

#include <memory>
#include <mutex>

namespace tarnwell {

namespace {

void initGMime()
{
    static std::once_flag once;
    // call_once makes g_mime_init run a single time even when several threads read bodies at once.
    std::call_once(once, [] { g_mime_init(); });
}

struct GObjectUnref
{
    void operator()(gpointer object) const
    {
        // Unreferences on scope exit; a null pointer from a failed constructor is skipped.
        if (object)
            g_object_unref(object);
    }
};
template <class T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

const QString kCutNote = QStringLiteral("\n\n[The rest of this message is not shown.]");

// The decoded, charset-converted content of one text part, at most
// kMaxShownBodyBytes of it: streamed through the decoding and charset filters into
// a bounded buffer.
QString partText(GMimePart *part)
{
    GMimeDataWrapper *content = g_mime_part_get_content(part);
    if (!content)
        return {};
    GPtr<GMimeStream> memory(g_mime_stream_mem_new());
    GPtr<GMimeStream> filtered(g_mime_stream_filter_new(memory.get()));
    const char *charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(part), "charset");
    if (charset) {
        GPtr<GMimeFilter> convert(g_mime_filter_charset_new(charset, "UTF-8"));
        if (convert)
            g_mime_stream_filter_add(GMIME_STREAM_FILTER(filtered.get()), convert.get());
    }
    // The raw content, decoded from its transfer encoding, in pieces so that a huge
    // part never sits in memory whole.
    GMimeStream *source = g_mime_data_wrapper_get_stream(content);
    // Rewinding makes the read start at the beginning of the part's content, whatever the stream's
    // position was.
    g_mime_stream_reset(source);
    GPtr<GMimeStream> decoded(g_mime_stream_filter_new(source));
    const GMimeContentEncoding encoding = g_mime_data_wrapper_get_encoding(content);
    if (encoding != GMIME_CONTENT_ENCODING_DEFAULT) {
        GPtr<GMimeFilter> decode(g_mime_filter_basic_new(encoding, FALSE));
        g_mime_stream_filter_add(GMIME_STREAM_FILTER(decoded.get()), decode.get());
    }
    char buffer[8192];
    qint64 total = 0;
    bool cut = false;
    for (;;) {
        const ssize_t got = g_mime_stream_read(decoded.get(), buffer, sizeof buffer);
        if (got <= 0)
            break;
        // The limit counts decoded bytes before charset conversion, and a chunk that would pass it
        // is dropped whole. With full 8192-byte reads, a part of exactly 4 MiB fits in 512 chunks
        // and is not cut; one byte more cuts it.
        if (total + got > kMaxShownBodyBytes) {
            cut = true;
            break;
        }
        g_mime_stream_write(filtered.get(), buffer, size_t(got));
        total += got;
    }
    // Flushing pushes what the charset filter still holds into the memory stream before its bytes
    // are taken.
    g_mime_stream_flush(filtered.get());
    GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(memory.get()));
    const QByteArray raw(reinterpret_cast<const char *>(bytes->data), qsizetype(bytes->len));
    QString text = QString::fromUtf8(raw);
    // Without a charset, text that is not UTF-8 is read as Latin-1.
    if (!charset && text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(raw);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (cut)
        text += kCutNote;
    return text;
}

struct TextParts
{
    GMimePart *plain = nullptr;
    GMimePart *html = nullptr;
};

void findTextParts(GMimeObject *object, TextParts &found, int depth = 0)
{
    // A message nested without end is not followed further.
    if (!object || depth > 32 || found.plain)
        return;
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart *multipart = GMIME_MULTIPART(object);
        const int count = g_mime_multipart_get_count(multipart);
        for (int i = 0; i < count && !found.plain; ++i)
            findTextParts(g_mime_multipart_get_part(multipart, i), found, depth + 1);
        return;
    }
    if (GMIME_IS_MESSAGE_PART(object)) {
        GMimeMessage *inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
        if (inner)
            findTextParts(g_mime_message_get_mime_part(inner), found, depth + 1);
        return;
    }
    if (!GMIME_IS_PART(object))
        return;
    GMimePart *part = GMIME_PART(object);
    // Text parts marked as attachments are not the body.
    if (g_mime_part_is_attachment(part))
        return;
    GMimeContentType *type = g_mime_object_get_content_type(object);
    if (!type)
        return;
    if (g_mime_content_type_is_type(type, "text", "plain"))
        found.plain = part;
    else if (!found.html && g_mime_content_type_is_type(type, "text", "html"))
        found.html = part;
}

// What follows the header of a message that is not readable MIME, as it stands.
QString rawBody(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One byte more than the limit is read, so that a longer file can be told apart from one of
    // exactly the limit.
    QByteArray bytes = file.read(kMaxShownBodyBytes + 1);
    const bool cut = bytes.size() > kMaxShownBodyBytes;
    bytes.truncate(kMaxShownBodyBytes);
    qsizetype start = bytes.indexOf("\r\n\r\n");
    start = start < 0 ? 0 : start + 4;
    // CRLF line ends are tried first, then bare LF; without a blank line the whole file is taken
    // as body.
    if (start == 0) {
        const qsizetype lf = bytes.indexOf("\n\n");
        start = lf < 0 ? 0 : lf + 2;
    }
    const QByteArray body = bytes.mid(start);
    QString text = QString::fromUtf8(body);
    // Without a charset to go by, text that is not valid UTF-8 is read as Latin-1.
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(body);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (cut)
        text += kCutNote;
    return text;
}

} // namespace

MimeTextBody readTextBody(const QString &path)
{
    initGMime();
    const QByteArray name = QFile::encodeName(path);
    GError *error = nullptr;
    GPtr<GMimeStream> file(g_mime_stream_fs_open(name.constData(), O_RDONLY, 0, &error));
    if (!file) {
        if (error)
            g_error_free(error);
        return {};
    }
    GPtr<GMimeParser> parser(g_mime_parser_new_with_stream(file.get()));
    // The parts stay in the file; only the chosen text is read from it.
    g_mime_parser_set_persist_stream(parser.get(), TRUE);
    GPtr<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), nullptr));
    // A file that GMime cannot build a message from falls back to the raw text, marked as not from
    // MIME.
    if (!message)
        return {rawBody(path), false};

    TextParts found;
    findTextParts(g_mime_message_get_mime_part(message.get()), found);
    if (found.plain)
        return {partText(found.plain), true};
    if (found.html)
        return {htmlToText(partText(found.html)), true};
    return {rawBody(path), false};
}

} // namespace tarnwell
