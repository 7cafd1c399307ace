/*
 * Checks that printableUtf8 on bytes and printableText on QString replace the C0 controls other
 * than tab and line feed, plus DEL and the C1 controls, with U+FFFD. Replacement works on decoded
 * characters, so byte values that merely look like controls inside other letters stay. Both forms
 * are checked to give the same result.
 */
#include "platform/PrintableText.h"

#include "support/PrintTo.h"

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

const QByteArray kMark = "\xEF\xBF\xBD"; // U+FFFD in UTF-8

TEST(PrintableTextTest, ControlCharactersBecomeTheReplacementCharacterOnBytes)
{
    struct Case
    {
        const char *what;
        QByteArray in;
        QByteArray out;
    };
    // Each replaced character becomes the three bytes of kMark, including a two-byte C1 sequence
    // such as C2 9B. In C4 9B the 9B is only a continuation byte, so it stays. A lone lead byte C2
    // at the end is passed through unchanged.
    const Case cases[] = {
        {"title escape and bell", "Hi\x1b]0;PWNED\x07\x1b[31mRED", "Hi" + kMark + "]0;PWNED" + kMark + kMark + "[31mRED"},
        {"CR, NUL, DEL", QByteArray("a\rb\0c\x7f", 6) + "d", "a" + kMark + "b" + kMark + "c" + kMark + "d"},
        {"tab and line feed are layout", "a\tb\nc", "a\tb\nc"},
        {"C1 CSI as UTF-8", "x\xC2\x9B" "31m", "x" + kMark + "31m"},
        {"C1 range ends at U+009F", "\xC2\x80\xC2\x9F\xC2\xA0", kMark + kMark + "\xC2\xA0"},
        {"a continuation byte 9B of another letter stays", "\xC4\x9B\xE2\x80\x9C", "\xC4\x9B\xE2\x80\x9C"},
        {"lead byte at the end", "end\xC2", "end\xC2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(printableUtf8(c.in), c.out) << c.what;
}

TEST(PrintableTextTest, TheSameCharactersAreReplacedInText)
{
    // 0x9B is a C1 control and 0x7F is DEL, both replaced, while 0xA0, a no-break space, lies just
    // past the C1 range and stays.
    const QString in = QString::fromUtf8("Hi\x1b]0;PWNED\x07\r\tok\n") + QChar(0x9B) + QChar(0x7F) + QChar(0xA0);
    const QString out = printableText(in);
    EXPECT_EQ(out, QString::fromUtf8("Hi\xEF\xBF\xBD]0;PWNED\xEF\xBF\xBD\xEF\xBF\xBD\tok\n\xEF\xBF\xBD\xEF\xBF\xBD")
                       + QChar(0xA0));
    // Both forms agree.
    EXPECT_EQ(printableUtf8(in.toUtf8()), out.toUtf8());
}

} // namespace
