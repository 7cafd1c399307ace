/*
 * Turns RTF text bytes into Unicode for a numbered code page. Page 1252 and any number of zero or
 * less use the built-in table. Page 65001 maps to UTF-8, and other numbers try a system decoder
 * named "windows-N", falling back to 1252 when none exists.
 */
#include "CodePage.h"

#include <QStringDecoder>

namespace tarnwell {

namespace {

// 0x80 to 0x9F of Windows-1252; the rest of the page is Latin-1. The five unused
// bytes are shown as the replacement character.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

QString decode1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Only 0x80 to 0x9F differ from Latin-1, so 0x41 maps to itself and 0x80 indexes the
        // table's first entry.
        text += (byte >= 0x80 && byte < 0xA0) ? QChar(kHigh1252[byte - 0x80]) : QChar(byte);
    }
    return text;
}

} // namespace

CodePage::CodePage(int number) : m_number(number)
{
    if (number == 1252 || number <= 0)
        return;
    const QByteArray name = number == 65001 ? QByteArray("UTF-8") : "windows-" + QByteArray::number(number);
    // The probe only checks that the name is known; an unknown page leaves m_converter empty, so
    // decode uses the table.
    QStringDecoder probe(name.constData());
    if (probe.isValid())
        m_converter = name;
    else
        m_number = 1252;
}

QString CodePage::decode(QByteArrayView bytes) const
{
    if (m_converter.isEmpty())
        return decode1252(bytes);
    // A new decoder on each call carries nothing over between calls, which is why the reader
    // gathers neighbouring bytes before decoding.
    QStringDecoder decoder(m_converter.constData());
    return decoder.decode(bytes);
}

} // namespace tarnwell
