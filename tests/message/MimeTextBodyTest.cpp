/*
 * Writes whole messages to a temporary file and runs them through readTextBody, then checks three
 * things: that a phrase a reader should see is present, that a phrase that must stay hidden is
 * absent, and what fromMime reports. The parameterised cases cover quoted-printable, base64,
 * multipart/alternative, HTML-only, broken and non-MIME messages. A separate test places a base64
 * attachment of about 20 MB before the text part. It compares peak resident memory before and
 * after reading to check that the decoded attachment is not held. The last two tests cover a
 * missing file and htmlToText on its own.
 */
#include "message/HtmlText.h"
#include "message/MimeTextBody.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace tarnwell {

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Shared header block with CRLF line ends and no closing blank line, so each case adds its own
// headers and then the blank line that starts the body.
const QByteArray kHead = "From: Anna <anna@example.org>\r\nTo: me@example.net\r\nSubject: Hello\r\n"
                         "Date: Tue, 5 Mar 2024 14:03:09 +0100\r\nMessage-ID: <1@example.org>\r\n";

struct BodyCase
{
    const char *name;
    QByteArray message;
    QString expected;  // part of the text shown
    QString forbidden; // must not be shown
    // Expected value of MimeTextBody::fromMime; only the broken-structure case expects false.
    bool fromMime;
    // Lets gtest print a failing case by its name instead of dumping its bytes.
    friend void PrintTo(const BodyCase &c, std::ostream *os) { *os << c.name; }
};

class MimeTextBodyTest : public ::testing::TestWithParam<BodyCase>
{
protected:
    // Every test gets a fresh fixture and directory, so the fixed file name never collides. The
    // QFile closes when it goes out of scope, which flushes the bytes before readTextBody opens
    // the path.
    QString save(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("msg_0.eml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Lives as long as the fixture, so the saved file still exists while the test body reads it.
    QTemporaryDir dir;
};

TEST_P(MimeTextBodyTest, ShowsTheTextAReaderExpects)
{
    const BodyCase &c = GetParam();
    const MimeTextBody body = readTextBody(save(c.message));
    EXPECT_THAT(body.text.toStdString(), HasSubstr(c.expected.toStdString()));
    // An empty forbidden string means the case has nothing that must stay hidden.
    if (!c.forbidden.isEmpty()) {
        EXPECT_THAT(body.text.toStdString(), Not(HasSubstr(c.forbidden.toStdString())));
    }
    EXPECT_EQ(body.fromMime, c.fromMime);
}

// Worked cases. In the first, "=\r\n" is a soft break that joins "weichem" and "Umbruch", and a
// leftover "=C3" would show that undecoded escapes got through. The HTML case expects &nbsp; as a
// space, a blank line between paragraphs, &#8364; as €, and no img address. The multipart/mixed
// case has no boundary parameter, so the raw body is shown and fromMime is false.
const BodyCase kCases[] = {
    {"QuotedPrintableUtf8",
     kHead + "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
             "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
             "Gr=C3=BC=C3=9Fe aus K=C3=B6ln, lange Zeile mit weichem =\r\nUmbruch.\r\n",
     QStringLiteral("Grüße aus Köln, lange Zeile mit weichem Umbruch."), QStringLiteral("=C3"), true},
    {"Base64Latin1",
     kHead + "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=ISO-8859-1\r\n"
             "Content-Transfer-Encoding: base64\r\n\r\n"
             + QByteArray("Voil\xe0 le caf\xe9 cr\xe8me.\r\n").toBase64() + "\r\n",
     QStringLiteral("Voilà le café crème."), {}, true},
    {"MultipartAlternativeTakesThePlainPart",
     kHead + "MIME-Version: 1.0\r\nContent-Type: multipart/alternative; boundary=\"b1\"\r\n\r\n"
             "This is a multi-part message in MIME format.\r\n"
             "--b1\r\nContent-Type: text/plain; charset=us-ascii\r\n\r\nPlain words here.\r\n"
             "--b1\r\nContent-Type: text/html; charset=us-ascii\r\n\r\n<p>HTML <b>words</b></p>\r\n"
             "--b1--\r\n",
     QStringLiteral("Plain words here."), QStringLiteral("HTML"), true},
    {"HtmlOnlyLosesItsTagsAndFetchesNothing",
     kHead + "MIME-Version: 1.0\r\nContent-Type: text/html; charset=UTF-8\r\n"
             "Content-Transfer-Encoding: 8bit\r\n\r\n"
             "<html><head><title>T</title><style>p{color:red}</style></head><body>"
             "<script>track()</script><p>Big&nbsp;sale &amp; more</p><img src=\"http://example.com/t.gif\">"
             "<p>Second &#8364; line</p></body></html>\r\n",
     QStringLiteral("Big sale & more\n\nSecond € line"), QStringLiteral("example.com"), true},
    {"BrokenStructureShowsTheRawText",
     kHead + "MIME-Version: 1.0\r\nContent-Type: multipart/mixed\r\n\r\n"
             "--nowhere\r\nContent-Type: application/octet-stream\r\n\r\nraw words of a broken message\r\n",
     QStringLiteral("raw words of a broken message"), {}, false},
    {"NotMimeAtAll", kHead + "\r\nJust a plain old message.\r\n", QStringLiteral("Just a plain old message."), {},
     true},
};

// Names each instantiated test after its case; gtest needs these names to be unique and made only
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Messages, MimeTextBodyTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ru_maxrss is a high-water mark, in kilobytes on Linux, so it never falls. A later value minus an
// earlier one shows how far a call pushed the peak up.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A 20 MB attachment beside the text: the text is shown and the attachment is never
// decoded into memory.
TEST(MimeTextBodyLargeTest, StreamsPastA20MegabyteAttachment)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("msg_3.eml"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kHead + "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"outer\"\r\n\r\n"
                           "--outer\r\nContent-Type: application/zip\r\nContent-Transfer-Encoding: base64\r\n"
                           "Content-Disposition: attachment; filename=\"big.zip\"\r\n\r\n");
        // 57 raw bytes encode to exactly 76 base64 characters. 20*1024*1024/57 gives 367921 lines
        // of 78 bytes each, about 28.7 MB on disk and about 20 MB once decoded. The attachment
        // comes before the text part, so the reader has to pass through all of it.
        const QByteArray line = QByteArray(57, 'z').toBase64() + "\r\n";
        for (int i = 0; i < 20 * 1024 * 1024 / 57; ++i)
            file.write(line);
        file.write("--outer\r\nContent-Type: text/plain; charset=UTF-8\r\n\r\nSee the attachment.\r\n--outer--\r\n");
    }
    // Taken after the file is written, so writing it does not count toward the growth.
    const long before = peakKilobytes();
    const MimeTextBody body = readTextBody(path);
    const long grown = peakKilobytes() - before;
    EXPECT_EQ(body.text.trimmed(), QStringLiteral("See the attachment."));
    // The limit of 10*1024 kilobytes is about half the decoded attachment, so holding the decoded
    // attachment in memory pushes the growth past it.
    EXPECT_LT(grown, 10 * 1024) << "kilobytes more at the peak: the attachment was held";
}

TEST(MimeTextBodyLargeTest, AMissingFileShowsNothing)
{
    // A path that cannot be opened gives empty text rather than an error.
    EXPECT_TRUE(readTextBody(QStringLiteral("/nonexistent/msg_0.eml")).text.isEmpty());
}

TEST(HtmlTextTest, KeepsTextOutsideTagsAndDropsCommentsAndUnfinishedTags)
{
    // Traced through: the comment goes away with the <b> inside it, <br> becomes a newline, &lt;
    // and &gt; are decoded, the unknown &bogus; stays literal, and "<unfinished" has no closing >,
    // so it is dropped together with the space before it.
    EXPECT_EQ(htmlToText(QStringLiteral("a<!-- hidden <b> -->b<br>c &lt;d&gt; &bogus; <unfinished")),
              QStringLiteral("ab\nc <d> &bogus;"));
}

} // namespace

} // namespace tarnwell
