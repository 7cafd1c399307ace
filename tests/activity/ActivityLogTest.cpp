/*
 * Checks the bytes that ActivityLog writes, using a fixed clock and US formats so that every stamp
 * reads "Wed 1/5/2000 3:05 PM", and a prompter that records every message shown. One-line records
 * (check, error, mode, safety stop) open and close the file themselves, while deletion records are
 * written only between OpenLogFile and CloseLogFile. The tests also cover appending, file
 * permissions, folder creation and its failure, blank paths, control characters in values and
 * UTF-8 output, and they read some results back through LogParser.
 */
#include "support/FixedClock.h"

#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"

#include "activity/ActivityLog.h"
#include "activity/LogParser.h"
#include "platform/PrivateFiles.h"
#include "platform/RegionalFormats.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Wednesday, 5 January 2000, 3:05 PM, under English (United States) formats.
class ActivityLogTest : public HomeTest
{
protected:
    // The stamp has no seconds, so the 42 seconds never appear in a record.
    FixedClock clock{QDateTime(QDate(2000, 1, 5), QTime(15, 5, 42))};
    RegionalFormats formats{QLocale(QLocale::English, QLocale::UnitedStates)};
    RecordingPrompter prompter;
    QString path = home.file("logs/activity.txt");
    // The path is read through a lambda each time a record is written, so a test can reassign path
    // before writing and the log follows it.
    ActivityLog log{{[this] { return path; }, clock, formats, prompter}};

    QByteArray written() const
    {
        QFile file(path);
        // "<missing>" tells an absent file apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static LogRecords::DeletedMessage message()
    {
        LogRecords::DeletedMessage m;
        m.server = "pop.example.net";
        m.userName = "alice";
        m.subject = "Cheap watches";
        m.senderAddress = "Seller@Spam.Example";
        m.realName = "Best Seller";
        m.size = 2048;
        m.date = "1/4/2000 11:59:00 PM";
        return m;
    }
};

TEST_F(ActivityLogTest, EachRecordIsWrittenByteForByte)
{
    log.writeCheckLine(3, "alice", "pop.example.net");
    log.writeErrorLine("Error resolving remote host", "alice", "pop.example.net");
    log.writeModeLine(true);
    log.writeModeLine(false);
    log.writeSafetyStopLine(6, 10, "alice", "pop.example.net");
    log.OpenLogFile();
    log.writeDeletionRecord(message());
    LogRecords::DeletedMessage nameless = message();
    nameless.realName.clear();
    log.writeDeletionRecord(nameless);
    log.CloseLogFile();

    // Every line ends in CRLF; when the real name is empty the Sender line keeps its trailing
    // space, as in the second deletion record.
    EXPECT_EQ(written(), "MAIL CHECK 3 msg(s) for \"alice\" on server pop.example.net at Wed 1/5/2000 3:05 PM\r\n"
                         "ERROR Error resolving remote host FOR alice ON pop.example.net AT Wed 1/5/2000 3:05 PM\r\n"
                         "Automatic mode enabled at Wed 1/5/2000 3:05 PM\r\n"
                         "Automatic mode disabled at Wed 1/5/2000 3:05 PM\r\n"
                         "SAFETY STOP 6 of 10 msg(s) for \"alice\" on server pop.example.net at Wed 1/5/2000 3:05 PM\r\n"
                         "DELETE SPAM on Wed 1/5/2000 3:05 PM\r\n"
                         "   Server:  pop.example.net Mailbox: alice\r\n"
                         "   Subject: Cheap watches\r\n"
                         "   Sender:  Seller@Spam.Example Best Seller\r\n"
                         "   Size:    2048  Date: 1/4/2000 11:59:00 PM\r\n"
                         "DELETE SPAM on Wed 1/5/2000 3:05 PM\r\n"
                         "   Server:  pop.example.net Mailbox: alice\r\n"
                         "   Subject: Cheap watches\r\n"
                         "   Sender:  Seller@Spam.Example \r\n"
                         "   Size:    2048  Date: 1/4/2000 11:59:00 PM\r\n");
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

TEST_F(ActivityLogTest, AnEmptyMailboxIsLoggedWithTheCountZero)
{
    log.writeCheckLine(0, "bob", "pop.b");
    EXPECT_EQ(written(), "MAIL CHECK 0 msg(s) for \"bob\" on server pop.b at Wed 1/5/2000 3:05 PM\r\n");
}

TEST_F(ActivityLogTest, OneLineRecordsOpenAndCloseTheLogThemselves)
{
    log.writeCheckLine(1, "a", "s");
    // A one-line record leaves the log closed afterwards, and the next record recreates a file
    // that was removed in between.
    EXPECT_FALSE(log.isOpen());
    // Another program may remove the file between records; the next creates it again.
    ASSERT_TRUE(QFile::remove(path));
    log.writeModeLine(true);
    EXPECT_EQ(written(), "Automatic mode enabled at Wed 1/5/2000 3:05 PM\r\n");
}

TEST_F(ActivityLogTest, DeletionRecordsNeedTheLogOpen)
{
    log.writeDeletionRecord(message());
    // A deletion record written without OpenLogFile is dropped without creating the file.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ActivityLogTest, AnErrorDuringADeletionRunLeavesTheLogOpenForTheRestOfTheRun)
{
    log.OpenLogFile();
    log.writeDeletionRecord(message());
    // An error line in the middle of a deletion run must not close the log, or the second deletion
    // would be lost; the parser finds both deletions.
    log.writeErrorLine("Operation timed out", "alice", "pop.example.net");
    EXPECT_TRUE(log.isOpen());
    log.writeDeletionRecord(message());
    log.CloseLogFile();

    const LogEntries entries = LogParser({}).parse(written());
    EXPECT_EQ(entries.deletions.size(), 2);
    EXPECT_TRUE(written().contains("\r\nERROR Operation timed out FOR alice ON pop.example.net AT "));
}

TEST_F(ActivityLogTest, AppendingKeepsEarlierLines)
{
    QDir().mkpath(home.file("logs"));
    home.write("logs/activity.txt", "an older line\r\n");
    log.writeCheckLine(2, "a", "s");
    EXPECT_EQ(written(), "an older line\r\nMAIL CHECK 2 msg(s) for \"a\" on server s at Wed 1/5/2000 3:05 PM\r\n");
}

// The log holds the subjects and senders of the user's mail.
TEST_F(ActivityLogTest, ANewLogIsReadableByTheUserAlone)
{
    // With umask 022 a file created with default permissions would be readable by group and
    // others; the test expects the log to remove those bits and keep the owner bits of
    // PrivateFiles::kFile.
    const mode_t old = umask(022);
    log.writeCheckLine(1, "a", "s");
    umask(old);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & others, QFileDevice::Permissions());
    EXPECT_EQ(QFile::permissions(path) & PrivateFiles::kFile, PrivateFiles::kFile);
}

TEST_F(ActivityLogTest, AMissingFolderIsCreatedWithItsParents)
{
    path = home.file("one/two/three/log.txt");
    log.writeCheckLine(1, "a", "s");
    EXPECT_TRUE(written().startsWith("MAIL CHECK 1 "));
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

TEST_F(ActivityLogTest, AFolderThatCannotBeMadeIsReportedAndNothingIsLogged)
{
    home.write("plainfile", "x");
    path = home.file("plainfile/sub/log.txt");
    log.writeCheckLine(1, "a", "s");
    EXPECT_FALSE(log.isOpen());
    EXPECT_THAT(prompter.texts(),
                ElementsAre("Unable to create directory = \"" + home.file("plainfile/sub/")
                            + "\"  Logging will not take place."));
    // Each record that is due reports it again.
    log.writeErrorLine("x", "a", "s");
    // Nothing stops the reports after the first, so each record that is due shows the message
    // again, two in all here.
    EXPECT_EQ(prompter.texts().size(), 2);
}

TEST_F(ActivityLogTest, ABlankPathLogsNothingAndSaysNothing)
{
    // An empty path, one of spaces, and one of control characters and spaces all count as blank:
    // no record, no folder and no message.
    for (const QString &blank : {QString(), QStringLiteral("  "), QStringLiteral("\r\n\b ")}) {
        path = blank;
        log.writeCheckLine(1, "a", "s");
        log.OpenLogFile();
        EXPECT_FALSE(log.isOpen());
        log.writeDeletionRecord(message());
        log.CloseLogFile();
    }
    EXPECT_THAT(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                ::testing::Not(::testing::Contains(QStringLiteral("logs"))));
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

TEST_F(ActivityLogTest, ControlCharactersInValuesCannotSplitOrForgeARecord)
{
    log.OpenLogFile();
    LogRecords::DeletedMessage forged = message();
    forged.subject = "x\r\nMAIL CHECK 999 msg(s) for \"evil\" on server e at Wed 1/5/2000 3:05 PM";
    forged.realName = "Tab\tName\x01";
    log.writeDeletionRecord(forged);
    log.CloseLogFile();
    log.writeErrorLine("bad\nreply", "a\rb", "s");

    const QByteArray bytes = written();
    // Six CRLFs, five for the deletion record and one for the error line; the embedded CR and LF
    // become spaces ("x  MAIL"), as do the tab and the \x01, so "Tab Name " ends the Sender line.
    EXPECT_EQ(bytes.count("\r\n"), 6);
    EXPECT_TRUE(bytes.contains("   Subject: x  MAIL CHECK 999 msg(s)"));
    EXPECT_TRUE(bytes.contains("   Sender:  Seller@Spam.Example Tab Name \r\n"));
    EXPECT_TRUE(bytes.contains("ERROR bad reply FOR a b ON s AT "));
    const LogEntries entries = LogParser({}).parse(bytes);
    // The forged text stays inside the Subject line, so the parser finds no check record and
    // exactly one deletion, with its real size.
    EXPECT_THAT(entries.checks, IsEmpty());
    ASSERT_EQ(entries.deletions.size(), 1);
    EXPECT_EQ(entries.deletions.at(0).size, "2048");
}

TEST_F(ActivityLogTest, TextThatIsNotAsciiIsWrittenAsUtf8)
{
    log.writeCheckLine(1, QString::fromUtf8("j\xc3\xbcrgen"), "pop.example.net");
    // A non-ASCII name reaches the file as its UTF-8 bytes.
    EXPECT_TRUE(written().startsWith("MAIL CHECK 1 msg(s) for \"j\xc3\xbcrgen\" on server"));
}

} // namespace

} // namespace tarnwell::test
