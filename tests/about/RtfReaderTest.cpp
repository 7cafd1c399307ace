/*
 * Tests RtfReader::read, which fills a QTextDocument from RTF bytes and returns a Result holding
 * ok and an error text. The Doc helper reads one sample into its own document and gives back the
 * text of each block and the character format at a found word. The tests check text, hidden
 * groups, formatting, links, escapes and code pages, the refusal of broken input, and the nesting
 * limit.
 */
#include "about/RtfReader.h"

#include "support/PrintTo.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

// Release notes as a word processor would write them, with every construct read.
const QByteArray kNote = R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman Times New Roman;}}
{\colortbl ;\red255\green0\blue0;\red0\green128\blue0;}
{\*\generator Riched20 10.0.19041}{\info{\title Hidden title}{\author Nobody}}\viewkind4\uc1
\pard\qc\b\fs32 Tarnwell 1.10.1\b0\fs24\par
\pard Plain \i italic\i0  \ul under\ulnone  \cf1 red\cf0  \cf2 green\cf0 .\par
Caf\'e9 \'93quoted\'94 \u8364? euro\line next\tab tabbed\par
{\pict\wmetafile8\picw100\pich100 0123456789abcdef}{\*\unknowndest secret}Visible\par
Visit http://www.velmora.example/news. or {\field{\*\fldinst{HYPERLINK "https://www.velmora.example/dl"}}{\fldrslt{download}}} here\par
{\b bold group}after\par
}
)";

// Reads the RTF in its constructor, so result is set before any test looks at the document.
// document must be declared before result because members are built in declaration order.
struct Doc
{
    QTextDocument document;
    RtfReader::Result result;

    explicit Doc(QByteArrayView rtf) : result(RtfReader::read(rtf, document)) {}

    QTextCharFormat formatOf(const QString &text) const
    {
        // find() returns only the first match, so each word a test asks for must appear first
        // where it is meant to be checked.
        const QTextCursor found = document.find(text);
        EXPECT_FALSE(found.isNull()) << qPrintable(text);
        // QTextCursor::charFormat gives the format of the character before the cursor, so the
        // cursor is placed one past the start of the match to read the match's own first
        // character. The const_cast is needed because a cursor takes a non-const document.
        QTextCursor inside(const_cast<QTextDocument *>(&document));
        inside.setPosition(found.selectionStart() + 1);
        return inside.charFormat();
    }
    QStringList blocks() const
    {
        QStringList lines;
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
            lines << b.text();
        return lines;
    }
};

} // namespace

TEST(RtfReaderTest, ReadsEveryConstructOfANote)
{
    const Doc doc(kNote);
    ASSERT_TRUE(doc.result.ok) << qPrintable(doc.result.error);
    const QStringList blocks = doc.blocks();
    // Asserting the size first keeps the indexed checks below from reading past the list.
    ASSERT_GE(blocks.size(), 7);
    EXPECT_EQ(blocks[0], "Tarnwell 1.10.1");
    EXPECT_EQ(blocks[1], "Plain italic under red green.");
    EXPECT_EQ(blocks[2], QString::fromUtf8("Café “quoted” € euro\u2028next\ttabbed"));
    // The picture data, the starred unknown destination and the header groups for fonts, colours,
    // generator and info add no text.
    EXPECT_EQ(blocks[3], "Visible");
    EXPECT_EQ(blocks[4], "Visit http://www.velmora.example/news. or download here");
    EXPECT_EQ(blocks[5], "bold groupafter");
    EXPECT_FALSE(doc.document.toPlainText().contains("Arial"));
    EXPECT_FALSE(doc.document.toPlainText().contains("Hidden"));
    EXPECT_FALSE(doc.document.toPlainText().contains("secret"));
    EXPECT_FALSE(doc.document.toPlainText().contains("0123"));
    EXPECT_FALSE(doc.document.toPlainText().contains("HYPERLINK"));

    EXPECT_EQ(doc.document.begin().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(doc.document.begin().next().blockFormat().alignment(), Qt::AlignLeft);

    const QTextCharFormat title = doc.formatOf("Tarnwell");
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    // \fs counts half-points, so \fs32 gives the 16 pt title and \fs24 the 12 pt text after it.
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 16.0);
    const QTextCharFormat plain = doc.formatOf("Plain");
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    EXPECT_FALSE(plain.fontItalic());
    EXPECT_DOUBLE_EQ(plain.fontPointSize(), 12.0);
    EXPECT_TRUE(doc.formatOf("italic").fontItalic());
    EXPECT_TRUE(doc.formatOf("under").fontUnderline());
    EXPECT_FALSE(doc.formatOf("red").fontUnderline());
    // Entry 0 of the colour table is empty, so \cf1 and \cf2 are the first and second listed
    // colours. \cf0 goes back to no brush, as Visible shows.
    EXPECT_EQ(doc.formatOf("red").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(doc.formatOf("green").foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(doc.formatOf("Visible").foreground().style(), Qt::NoBrush);
    EXPECT_EQ(doc.formatOf("bold group").fontWeight(), QFont::Bold);
    // Closing a group restores the formatting from before it, so the text after {\b bold group} is
    // normal weight.
    EXPECT_EQ(doc.formatOf("after").fontWeight(), QFont::Normal);

    // A bare web address in the text becomes a link whose target is the address as written.
    const QTextCharFormat web = doc.formatOf("www.velmora.example/news");
    EXPECT_TRUE(web.isAnchor());
    EXPECT_EQ(web.anchorHref(), "http://www.velmora.example/news");
    EXPECT_FALSE(doc.formatOf(". or").isAnchor()) << "the full stop is not part of the address";
    // For a HYPERLINK field, the visible result text becomes the link and the target comes from
    // the hidden instruction.
    const QTextCharFormat field = doc.formatOf("download");
    EXPECT_TRUE(field.isAnchor());
    EXPECT_EQ(field.anchorHref(), "https://www.velmora.example/dl");
    EXPECT_FALSE(doc.formatOf("here").isAnchor());
}

TEST(RtfReaderTest, UnicodeFallbackAndCodePages)
{
    const struct
    {
        QByteArray rtf;
        QString text;
    } cases[] = {
        {R"({\rtf1\uc1 a\u8364?b})", QString::fromUtf8("a€b")},
        {R"({\rtf1\uc2 a\u8364\'80\'80b})", QString::fromUtf8("a€b")},
        {R"({\rtf1\uc0 a\u-3913 b})", QString(QChar(0xF0B7)).prepend('a').append('b')},
        {R"({\rtf1 {\uc3 x\u233 ab}c})", "xéc"},
        {R"({\rtf1 \u55357?\u56832?!})", QString::fromUtf8("😀!")},
        {R"({\rtf1 \u55357? alone})", QString(QChar::ReplacementCharacter) + " alone"},
        {R"({\rtf1\ansi\ansicpg1251 \'c4\'e0})", QString::fromUtf8("Да")},
        {R"({\rtf1 a\~b\_c\-d\\e\{f\}})", QString::fromUtf8("a\u00A0b\u2011cd\\e{f}")},
        {"{\\rtf1 one\\\ntwo}", "one\u2029two"},
        {R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})", QString::fromUtf8("—–•‘’“”")},
        {R"({\rtf1 {\*\bkmkstart x}text{\*\bkmkend x}})", "text"},
        {"{\\rtf1 a{\\pict\\bin4 }}{x}b}", "ab"},
    };
    for (const auto &c : cases) {
        const Doc doc(c.rtf);
        ASSERT_TRUE(doc.result.ok) << c.rtf.constData() << " " << qPrintable(doc.result.error);
        // toRawText keeps U+2029 at paragraph ends, so the backslash-newline case, read as a
        // paragraph break, can be compared as text.
        EXPECT_EQ(doc.document.toRawText(), c.text) << c.rtf.constData();
    }
}

TEST(RtfReaderTest, BrokenSyntaxIsRefusedAndLeavesNothing)
{
    QByteArray deep = "{\\rtf1 ";
    // kMaxDepth + 5 opening braces inside the header group go past the nesting limit.
    for (int i = 0; i < RtfReader::kMaxDepth + 5; ++i)
        deep += '{';
    // Each case is not RTF at all, has unbalanced braces or trailing text, has a malformed escape,
    // control word or parameter, is short of the bytes a \bin asks for, or is nested too deep.
    const QByteArray cases[] = {
        "",
        "plain text",
        "{\\rtf1 unclosed",
        "{\\rtf1 extra}}",
        "{\\rtf1 after} more",
        "{\\rtf1 \\'zz}",
        "{\\rtf1 \\'4",
        "{\\rtf1 \\fs99999999999}",
        "{\\rtf1 \\thisisaverylongcontrolwordthatneverends}",
        "{\\rtf1 \\bin999 ab}",
        "{\\rtf1 \\b-}",
        "{\\rtf1 ends in a backslash\\",
        "{\\ansi no header}",
        deep,
    };
    for (const QByteArray &rtf : cases) {
        QTextDocument document;
        // The document starts with text so the test can show that a refused read clears it,
        // leaving neither old nor half-read text.
        document.setPlainText("old text");
        const RtfReader::Result result = RtfReader::read(rtf, document);
        EXPECT_FALSE(result.ok) << rtf.left(40).constData();
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_TRUE(document.isEmpty()) << rtf.left(40).constData();
    }
}

TEST(RtfReaderTest, NestingUpToTheLimitAndTrailingBlanksAreFine)
{
    QByteArray rtf = "{\\rtf1 ";
    // The outer group plus kMaxDepth - 1 inner groups reach exactly kMaxDepth levels, the most
    // that is accepted.
    for (int i = 1; i < RtfReader::kMaxDepth; ++i)
        rtf += '{';
    rtf += "deep";
    for (int i = 1; i < RtfReader::kMaxDepth; ++i)
        rtf += '}';
    // After the final brace, a CR LF and a NUL byte are allowed as trailing bytes, unlike the
    // trailing text refused in the broken cases.
    rtf += "}\r\n";
    rtf += '\0';
    const Doc doc(rtf);
    ASSERT_TRUE(doc.result.ok) << qPrintable(doc.result.error);
    EXPECT_EQ(doc.document.toPlainText(), "deep");
}
