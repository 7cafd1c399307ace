/*
 * Checks the `bin` commands against a recycle bin that the test fills directly. The fixture stores
 * messages through `RecycleBin::keep` with a fixed clock, then runs the command-line program as a
 * separate process on the same data folder. Afterwards it reads the bin again to see what `list`,
 * `export`, `delete` and `empty` did. The clock moves forward after each message is kept, so
 * "newest first" has a fixed answer.
 */
#include "recyclebin/RecycleBin.h"

#include "support/CliRunner.h"
#include "support/FixedClock.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

using test::runCli;

class BinCommandTest : public test::HomeTest
{
protected:
    // Keeps one message with fixed sender, mailbox, server and rule, and with a size equal to the
    // byte count. Returns the new id, or an empty string after reporting the error if keeping
    // failed.
    QString keep(const QString &subject, const QByteArray &bytes)
    {
        KeptMessage about;
        about.subject = subject;
        about.sender = QStringLiteral("spam@example.com");
        about.mailbox = QStringLiteral("alice");
        about.server = QStringLiteral("pop.example.org");
        about.size = bytes.size();
        about.rule = QStringLiteral("Blacklist\tmark");
        QString error;
        const auto kept = bin.keep(about, bytes, error);
        EXPECT_TRUE(kept) << error.toStdString();
        // Moves the clock one second ahead so the next kept message is strictly newer and the list
        // order is fixed.
        clock.set(clock.now().addSecs(1));
        return kept ? kept->id : QString();
    }

    // Declared before `bin`, which is built from it, because members are initialised in
    // declaration order.
    test::FixedClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 30, 0), Qt::UTC)};
    RecycleBin bin{home.folder(), clock};
};

TEST_F(BinCommandTest, ListPrintsOneLinePerKeptMessageNewestFirst)
{
    const QString first = keep(QStringLiteral("first"), "1\r\n");
    // The tab in this subject must come out as a space, since tabs separate the listed columns.
    const QString second = keep(QStringLiteral("second\tsubject"), "22\r\n");
    const auto result = runCli(home.path(), {"bin", "list"});
    ASSERT_EQ(result.exitCode, 0) << result.err.data();
    const QList<QByteArray> lines = result.out.split('\n');
    // Two message lines plus the empty piece left after the final newline.
    ASSERT_EQ(lines.size(), 3);
    const QList<QByteArray> newest = lines.at(0).split('\t');
    ASSERT_EQ(newest.size(), 8);
    EXPECT_EQ(newest.at(0), second.toUtf8());
    EXPECT_EQ(newest.at(2), "alice");
    EXPECT_EQ(newest.at(3), "pop.example.org");
    // The size column is the byte count of "22\r\n", which is 4.
    EXPECT_EQ(newest.at(4), "4");
    EXPECT_EQ(newest.at(5), "second subject");
    // The rule "Blacklist\tmark" loses its tab the same way the subject does.
    EXPECT_EQ(newest.at(7), "Blacklist mark");
    EXPECT_TRUE(lines.at(1).startsWith(first.toUtf8() + '\t'));
}

TEST_F(BinCommandTest, ExportWritesTheMessageAndDeleteAndEmptyRemoveCopies)
{
    const QString a = keep(QStringLiteral("a"), "message a\r\n");
    const QString b = keep(QStringLiteral("b"), "message b\r\n");
    const QString out = home.file(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));

    auto result = runCli(home.path(), {"bin", "export", a, out});
    ASSERT_EQ(result.exitCode, 0) << result.err.data();
    const QString path = QDir(out).filePath(a + ".eml");
    EXPECT_EQ(result.out, path.toUtf8() + "\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("message a\r\n"));

    result = runCli(home.path(), {"bin", "export", "no-such-id", out});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "No kept message has the id no-such-id\n");

    ASSERT_EQ(runCli(home.path(), {"bin", "delete", a}).exitCode, 0);
    ASSERT_EQ(bin.messages().size(), 1);
    EXPECT_EQ(bin.messages().first().id, b);

    // Without --yes this is a usage error (exit 2), and the following check shows that nothing was
    // removed.
    EXPECT_EQ(runCli(home.path(), {"bin", "empty"}).exitCode, 2) << "emptying needs --yes";
    EXPECT_EQ(bin.messages().size(), 1);
    ASSERT_EQ(runCli(home.path(), {"bin", "empty", "--yes"}).exitCode, 0);
    EXPECT_TRUE(bin.messages().isEmpty());
}

} // namespace
} // namespace tarnwell
