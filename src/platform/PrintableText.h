#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tarnwell {

// Text from mail headers and from servers may carry control characters: escape
// sequences that retitle or recolour a terminal, a CR that overwrites the line
// before it, a BEL. Every C0 character but TAB and LF (the layout of our own
// messages), DEL and every C1 character is shown as U+FFFD instead.
bool isControlCharacter(char32_t c);
QString printableText(QString text);

// The same on UTF-8 bytes: C0 and DEL bytes, and the two-byte encodings of C1
// characters, become the UTF-8 bytes of U+FFFD; all other bytes pass unchanged.
QByteArray printableUtf8(QByteArrayView bytes);

} // namespace tarnwell
