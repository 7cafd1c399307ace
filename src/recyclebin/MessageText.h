#pragma once

#include <QByteArray>
#include <QString>

namespace tarnwell {

// The readable text of a whole message, for the text viewer: the first text/plain
// part (the body itself when the message is not multipart), with its quoted-
// printable or base64 transfer encoding undone and its charset applied when Qt
// knows it (else UTF-8 when valid, Latin-1 otherwise). A message with no plain text
// part gives its source, header and all.
QString messageText(const QByteArray &message);

} // namespace tarnwell
