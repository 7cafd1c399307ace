/*
 * Replaces control characters with U+FFFD, in QString text one UTF-16 unit at a time and in UTF-8
 * bytes.
 */
#include "PrintableText.h"

namespace tarnwell {

namespace {
constexpr char16_t kReplacement = u'\uFFFD';
constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";
constexpr char kC1Lead = '\xC2'; // C1 characters U+0080..U+009F are C2 80..C2 9F in UTF-8
} // namespace

bool isControlCharacter(char32_t c)
{
    if (c == U'\t' || c == U'\n')
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

QString printableText(QString text)
{
    for (QChar &c : text) {
        // Surrogate halves lie far above the control ranges, so characters outside the BMP pass
        // untouched.
        if (isControlCharacter(c.unicode()))
            c = QChar(kReplacement);
    }
    return text;
}

QByteArray printableUtf8(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // C1 characters are found as a C2 lead byte followed by 80..9F, so C2 85 becomes EF BF BD.
        // Other bytes at or above 0x80 pass, so other multibyte characters stay intact.
        if (bytes[i] == kC1Lead && i + 1 < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                out += kReplacementUtf8;
                ++i;
                continue;
            }
        }
        if (byte < 0x80 && isControlCharacter(byte))
            out += kReplacementUtf8;
        else
            out += bytes[i];
    }
    return out;
}

} // namespace tarnwell
