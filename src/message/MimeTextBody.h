#pragma once

#include <QString>

namespace tarnwell {

// The text a reader sees of a saved message (an .eml file as the server sent it):
// the first text/plain part, transfer encoding decoded and converted from its
// charset; else the first text/html part as text without tags. A message that is
// no MIME message, or whose structure cannot be read, shows its raw text after the
// header. The file is read as a stream: parts other than the chosen text (such as
// large attachments) are never decoded or held in memory.
struct MimeTextBody
{
    QString text;
    // False when no text part was found and the raw text is shown instead.
    bool fromMime = false;
};

MimeTextBody readTextBody(const QString &path);

// The longest text shown; a longer body is cut with a note.
inline constexpr qint64 kMaxShownBodyBytes = 4 * 1024 * 1024;

} // namespace tarnwell
