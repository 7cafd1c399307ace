/*
 * Tests UserGuide, which maps a topic anchor to a file URL of the page in a local HTML guide
 * folder that holds it. A topic it cannot find, or an empty one, opens index.html instead, and
 * without an index.html there is no guide at all. The shipped-guide test scans every installed
 * page for href and src values and checks that each one is a relative link to an existing file and
 * an existing anchor. It also checks that every page other than the index is linked from some
 * page.
 */
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include "platform/UserGuide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tarnwell::test {

namespace {

class UserGuideTest : public HomeTest
{
protected:
    // Built before any page is written, yet the lookups below succeed, so topic() reads the folder
    // when it is called.
    UserGuide guide{home.path()};

    void page(const QString &name, const QByteArray &body)
    {
        // Wraps the body in a minimal html document.
        home.write(name, "<html><body>" + body + "</body></html>\n");
    }
};

TEST_F(UserGuideTest, ATopicOpensThePageThatHoldsItsAnchor)
{
    page("index.html", "<a href=\"rules.html\">Rules</a>");
    // Both <a name> and an id attribute count as anchors.
    page("rules.html", "<h1><a name=\"Spam_Settings\"></a>Rules</h1><p id=\"context-2050\">manual</p>");
    // Upper-case tags and attribute names count as well.
    page("more.html", "<h2><A NAME=\"Later\">x</A></h2>");

    struct Case
    {
        QString anchor;
        QString file;
        QString fragment;
    };
    // contextAnchor(2050) has to produce the id "context-2050". Unknown and empty topics give
    // index.html with no fragment.
    const Case cases[] = {
        {"Spam_Settings", "rules.html", "Spam_Settings"},
        {UserGuide::contextAnchor(2050), "rules.html", "context-2050"},
        {"Later", "more.html", "Later"},
        {"No_Such_Topic", "index.html", ""}, // the contents, rather than nothing
        {"", "index.html", ""},
    };
    for (const Case &c : cases) {
        const QUrl url = guide.topic(c.anchor);
        EXPECT_TRUE(url.isLocalFile()) << c.anchor.toStdString();
        EXPECT_EQ(QFileInfo(url.toLocalFile()).fileName(), c.file) << c.anchor.toStdString();
        EXPECT_EQ(url.fragment(), c.fragment) << c.anchor.toStdString();
    }
}

TEST_F(UserGuideTest, WithoutItsContentsPageThereIsNoGuide)
{
    page("rules.html", "<a name=\"Spam_Settings\"></a>");
    EXPECT_FALSE(guide.isPresent());
    EXPECT_TRUE(guide.topic(QStringLiteral("Spam_Settings")).isEmpty());
    // A guide over a missing folder gives an empty URL even for an empty topic, rather than an
    // index that does not exist.
    EXPECT_TRUE(UserGuide(home.file(QStringLiteral("missing"))).topic({}).isEmpty());
}

// The guide as it is shipped: every page is reachable offline, every link between
// pages lands on a page and an anchor that exist, and nothing is fetched from the web.
TEST(ShippedGuideTest, EveryLinkAndPictureIsALocalFileAndEveryAnchorExists)
{
    const UserGuide guide = UserGuide::installed();
    ASSERT_TRUE(guide.isPresent()) << guide.folder().toStdString();
    const QHash<QString, QString> anchors = guide.anchors();
    const QDir dir(guide.folder());
    const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    // A guide with fewer than eight pages is taken to be incomplete.
    ASSERT_GE(pages.size(), 8);

    // Captures the double-quoted value after href= or src=, allowing spaces around the equals
    // sign.
    const QRegularExpression reference(QStringLiteral(R"(\b(href|src)\s*=\s*"([^"]*)\")"));
    QSet<QString> linked;
    for (const QString &name : pages) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("<title>"))) << name.toStdString();
        for (const QRegularExpressionMatch &m : reference.globalMatch(text)) {
            const QUrl url(m.captured(2));
            const std::string where = (name + QStringLiteral(": ") + m.captured(2)).toStdString();
            // Any absolute URL, a web address among them, fails here, so the guide can only refer
            // to local files.
            ASSERT_TRUE(url.isRelative()) << where;
            // A link that is only "#fragment" points into its own page.
            const QString target = url.path().isEmpty() ? name : url.path();
            EXPECT_TRUE(QFile::exists(dir.filePath(target))) << where;
            if (url.hasFragment()) {
                // anchors maps each anchor name to the page that holds it, so the fragment has to
                // live on the page the link targets.
                EXPECT_EQ(anchors.value(url.fragment()), target) << where;
            }
            linked.insert(target);
        }
    }
    // index.html is exempt because it is the entry point; every other page must be the target of
    // some link.
    for (const QString &name : pages)
        EXPECT_TRUE(name == QLatin1String("index.html") || linked.contains(name))
            << name.toStdString() << " is linked from no page";
}

} // namespace

} // namespace tarnwell::test
