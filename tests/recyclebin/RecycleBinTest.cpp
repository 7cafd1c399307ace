/*
 * Tests RecycleBin, which keeps each message's bytes as an .eml file in a private folder and
 * records its details in index.jsonl. A FixedClock sets deletion times, and through them the ids,
 * the listing order and which copies purge() removes. Further tests cover export, removal,
 * emptying and a full disk. The last test parses an index with KeptMessageIndex and checks that a
 * truncated line and an id reaching outside the folder are skipped.
 */
#include "recyclebin/KeptMessageIndex.h"
#include "recyclebin/RecycleBin.h"

#include "platform/PrivateFiles.h"

#include "support/FileMode.h"
#include "support/FixedClock.h"
#include "support/PrintTo.h"
#include "support/SmallDisk.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnwell {
namespace {

// Fixed start time, given in UTC, used both as the clock's first reading and as the expected
// deletion time.
const QDateTime kStart(QDate(2026, 3, 1), QTime(9, 30, 0), Qt::UTC);

// Fills every field except id and deletedAt, which the bin sets when it keeps a message.
KeptMessage about(const QString &subject)
{
    KeptMessage message;
    message.mailbox = QStringLiteral("alice");
    message.server = QStringLiteral("mail.example.org");
    message.subject = subject;
    message.sender = QStringLiteral("spam@example.com");
    message.realName = QStringLiteral("Spam Sender");
    message.size = 1234;
    message.date = QStringLiteral("3/1/2026 9:00:00 AM");
    message.rule = QStringLiteral("Subject contains \"offer\"");
    return message;
}

class RecycleBinTest : public test::HomeTest
{
protected:
    // Keeps a message and shows the bin's error in the test failure when keeping fails.
    std::optional<KeptMessage> keep(const QString &subject, const QByteArray &bytes)
    {
        QString error;
        auto kept = bin.keep(about(subject), bytes, error);
        EXPECT_TRUE(kept) << error.toStdString();
        return kept;
    }

    // Declared before bin so it is constructed first, since the bin is given the clock.
    test::FixedClock clock{kStart};
    RecycleBin bin{home.file(QString::fromLatin1(RecycleBin::kFolderName)), clock};
};

TEST_F(RecycleBinTest, AKeptMessageIsItsBytesInAFileOfTheUsersAloneWithItsIndexEntry)
{
    // The ".." line shows that bytes are stored as given, with no dot-unstuffing.
    const QByteArray message("Subject: offer\r\nFrom: spam@example.com\r\n\r\nbody\r\n.. not a dot\r\n");
    const auto kept = keep(QStringLiteral("offer"), message);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->deletedAt, kStart);
    EXPECT_EQ(bin.read(kept->id), message);
    EXPECT_TRUE(bin.filePath(kept->id).endsWith(QStringLiteral(".eml")));
    // Message files and the index are readable and writable only by their owner, and the folder is
    // private to its owner.
    EXPECT_EQ(test::fileMode(bin.filePath(kept->id)), 0600u);
    EXPECT_EQ(test::fileMode(bin.folder() + QStringLiteral("/index.jsonl")), 0600u);
    EXPECT_EQ(test::fileMode(bin.folder()), 0700u);

    const QList<KeptMessage> listed = bin.messages();
    ASSERT_EQ(listed.size(), 1);
    KeptMessage expected = about(QStringLiteral("offer"));
    expected.id = kept->id;
    expected.deletedAt = kStart;
    EXPECT_EQ(listed.first(), expected) << "every field comes back from the index";
}

TEST_F(RecycleBinTest, NamesSortByTheTimeOfDeletionAndTheListIsNewestFirst)
{
    const auto first = keep(QStringLiteral("first"), "1\r\n");
    // Kept at the same clock time as the first, yet it still gets a larger id.
    const auto second = keep(QStringLiteral("second, same millisecond"), "2\r\n");
    clock.set(kStart.addSecs(3600));
    const auto third = keep(QStringLiteral("third"), "3\r\n");
    ASSERT_TRUE(first && second && third);
    EXPECT_LT(first->id, second->id);
    EXPECT_LT(second->id, third->id);
    QStringList subjects;
    for (const KeptMessage &m : bin.messages())
        subjects << m.subject;
    EXPECT_EQ(subjects, (QStringList{"third", "second, same millisecond", "first"}));
    // Sorting file names by name gives keep order, because ids grow with deletion time.
    const QStringList files = QDir(bin.folder()).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{first->id + ".eml", second->id + ".eml", third->id + ".eml"}));
}

TEST_F(RecycleBinTest, PurgeDeletesOnlyCopiesOlderThanTheDaysKept)
{
    const auto old = keep(QStringLiteral("old"), "old\r\n");
    clock.set(kStart.addDays(20));
    const auto recent = keep(QStringLiteral("recent"), "recent\r\n");
    ASSERT_TRUE(old && recent);

    clock.set(kStart.addDays(30));
    // At 30 days the old copy is exactly 30 days old and stays; purge() returns how many copies it
    // removed.
    EXPECT_EQ(bin.purge(30), 0) << "exactly 30 days old stays";
    clock.set(kStart.addDays(31));
    // At 31 days only the old copy goes; the recent one is 11 days old.
    EXPECT_EQ(bin.purge(30), 1);
    const QList<KeptMessage> left = bin.messages();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().subject, QStringLiteral("recent"));
    EXPECT_FALSE(QFile::exists(bin.filePath(old->id)));
}

TEST_F(RecycleBinTest, RemoveEmptyAndExport)
{
    const auto a = keep(QStringLiteral("a"), "a\r\n");
    const auto b = keep(QStringLiteral("b"), "b\r\n");
    ASSERT_TRUE(a && b);

    QString error;
    const QString target = home.file(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(target));
    // Returns the path of the copy written into the target folder.
    const auto exported = bin.exportTo(a->id, target, error);
    ASSERT_TRUE(exported) << error.toStdString();
    QFile file(*exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("a\r\n"));
    EXPECT_FALSE(bin.exportTo(QStringLiteral("nope"), target, error));
    EXPECT_EQ(error, QStringLiteral("No kept message has the id nope"));

    // remove() takes a list of ids and deletes their files along with their index entries.
    ASSERT_TRUE(bin.remove({a->id}, error)) << error.toStdString();
    ASSERT_EQ(bin.messages().size(), 1);
    EXPECT_EQ(bin.messages().first().id, b->id);
    EXPECT_FALSE(QFile::exists(bin.filePath(a->id)));

    ASSERT_TRUE(bin.empty(error)) << error.toStdString();
    EXPECT_TRUE(bin.messages().isEmpty());
    EXPECT_TRUE(QDir(bin.folder()).entryList({QStringLiteral("*.eml")}, QDir::Files).isEmpty());
}

TEST_F(RecycleBinTest, OnAFullDiskNothingIsKeptAndNoFileIsLeft)
{
    test::SmallDisk disk;
    // Skipped where no small disk can be set up.
    if (!disk.failure().isEmpty())
        GTEST_SKIP() << disk.failure().toStdString();
    RecycleBin small(disk.path() + QStringLiteral("/bin"), clock);
    QString error;
    ASSERT_TRUE(small.keep(about(QStringLiteral("fits")), "small\r\n", error)) << error.toStdString();
    disk.fill();
    // 64 KiB cannot fit once the disk is full.
    EXPECT_FALSE(small.keep(about(QStringLiteral("too big")), QByteArray(64 * 1024, 'x'), error));
    EXPECT_FALSE(error.isEmpty());
    disk.release();
    // After release, only the first message is listed and only its file exists: the failed keep
    // left neither a file nor an index entry behind.
    const QList<KeptMessage> left = small.messages();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().subject, QStringLiteral("fits"));
    EXPECT_EQ(QDir(small.folder()).entryList({QStringLiteral("*.eml")}, QDir::Files).size(), 1);
}

TEST(KeptMessageIndexTest, ALineCutShortOrAnIdLeadingOutOfTheFolderIsSkipped)
{
    // A tab, quotes and a non-ASCII letter check that the index line escapes and restores them.
    KeptMessage good = about(QStringLiteral("tab\there \"quoted\" \u00e9"));
    good.id = QStringLiteral("20260301-093000-000-0001");
    good.deletedAt = kStart;
    KeptMessage escaping = good;
    escaping.id = QStringLiteral("../../etc/passwd");
    const QByteArray whole = KeptMessageIndex::line(good);
    // A good line, then the first half of another good line, then a line whose id leads out of the
    // folder.
    const QByteArray index = whole + whole.left(whole.size() / 2) + "\n" + KeptMessageIndex::line(escaping);
    const QList<KeptMessage> parsed = KeptMessageIndex::parseAll(index);
    // Only the intact entry survives parsing.
    ASSERT_EQ(parsed.size(), 1);
    EXPECT_EQ(parsed.first(), good);
}

} // namespace
} // namespace tarnwell
