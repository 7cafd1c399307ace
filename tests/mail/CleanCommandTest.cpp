/*
 * Runs the command-line "clean" subcommand against a dovecot mailbox in a temporary home, then
 * checks what it printed, what is left on the server, the recycle bin listing, the log file and
 * the saved Count setting. SetUp stores one mailbox in slot 1 with two messages and gives the
 * second a new subject, so only message 1 carries the delete mark. Without --yes the command only
 * reports. With --yes it deletes, keeps a copy, logs and counts. A mailbox that fails its check
 * ends the run before anything is deleted.
 */
#include "MailboxSetup.h"

#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"
#include "support/pop3/DovecotServer.h"
#include "support/pop3/TestMessages.h"

#include "message/MailDate.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"

#include <QFile>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Message 1 gets the delete mark (a subject ending in digits, by the default
// options); the other is ordinary mail.
class CleanCommandTest : public HomeTest
{
protected:
    void SetUp() override
    {
        QByteArray lunch = testMessage(2);
        // The new subject no longer ends in digits, so the default options leave this message
        // unmarked.
        lunch.replace("Subject: Message 2", "Subject: Lunch today");
        // Slot 1 is the mailbox that the --yes test selects with "--mailbox 1".
        account = storeDovecotMailbox(*home.settings(), 1, {testMessage(1), lunch}, QStringLiteral("clean"));
        // Points the log at the home so that the --yes test can read the deletion record back.
        home.settings()->setText(QStringLiteral("General"), QStringLiteral("Logfile"), home.file("log.txt"));
    }

    QStringList subjectsLeft()
    {
        QStringList subjects;
        for (const QByteArray &m : runningDovecot().messages(account)) {
            const qsizetype at = m.indexOf("Subject: ");
            // Takes the bytes after "Subject: " (9 characters) up to the next newline; for
            // "Subject: Message 1\n" this gives "Message 1".
            subjects << QString::fromLatin1(m.mid(at + 9, m.indexOf('\n', at) - at - 9));
        }
        return subjects;
    }

    QByteArray firstLine() const
    {
        // Formats the Date header that every test message carries with the default regional
        // formats, which must match what the command prints.
        const QByteArray date = dateColumn("Tue, 5 Mar 2024 14:03:09 +0100", RegionalFormats());
        // One listed row, tab-separated: row index 0, the message's size on the wire, subject,
        // sender address, real name and date.
        return "0\t" + QByteArray::number(DovecotServer::wireSize(testMessage(1)))
               + "\tMessage 1\tsender1@example.net\tSender 1\t" + date;
    }

    Pop3Account account;
};

TEST_F(CleanCommandTest, WithoutYesItOnlySaysWhatItWouldDelete)
{
    const CliResult result = runCli(home.path(), {"clean"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The final empty element comes from the newline that ends the output.
    EXPECT_THAT(result.out.split('\n'),
                ElementsAre("would delete\t" + firstLine(),
                            "1 of 2 messages would be deleted; nothing was deleted (add --yes to delete them)", ""));
    // Both messages are still on the server after the dry run.
    EXPECT_EQ(subjectsLeft(), (QStringList{"Message 1", "Lunch today"}));
    // An empty bin listing shows that the dry run kept no copies.
    EXPECT_EQ(runCli(home.path(), {"bin", "list"}).out, QByteArray());
}

TEST_F(CleanCommandTest, WithYesItDeletesTheMarkedKeepsACopyLogsAndCounts)
{
    const CliResult result = runCli(home.path(), {"clean", "--mailbox", "1", "--yes"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_THAT(result.out.split('\n'),
                ElementsAre("deleted\t" + firstLine(), "There were 1 messages deleted", ""));
    EXPECT_EQ(subjectsLeft(), QStringList{"Lunch today"});

    const CliResult bin = runCli(home.path(), {"bin", "list"});
    EXPECT_THAT(bin.out.toStdString(), HasSubstr("\tMessage 1\tsender1@example.net\t"));
    // A single line means exactly one copy was kept.
    EXPECT_EQ(bin.out.count('\n'), 1);

    QFile log(home.file("log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    // The log record uses CRLF line ends and a three-space indent before each field.
    EXPECT_THAT(logged.toStdString(), HasSubstr("\r\n   Subject: Message 1\r\n"));
    // Exactly one deletion record, for message 1.
    EXPECT_EQ(logged.count("DELETE SPAM on "), 1);
    // The Count setting is stored as text and raised by the one deletion.
    EXPECT_EQ(home.settings()->text(QStringLiteral("General"), QStringLiteral("Count")), QStringLiteral("1"));
}

TEST_F(CleanCommandTest, AMailboxThatCannotBeCheckedFailsBeforeAnythingIsDeleted)
{
    // Slot 2 uses the same user on the same server but the wrong password, so its check fails at
    // login.
    storeMailbox(*home.settings(), 2, runningDovecot().plainServer(), account.userName, QStringLiteral("wrong"));
    const CliResult result = runCli(home.path(), {"clean", "--mailbox", "2", "--yes"});
    // Exit code 1 with a message on stderr, and both messages remain.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(result.err.isEmpty());
    EXPECT_EQ(subjectsLeft().size(), 2);
}

} // namespace
} // namespace tarnwell::test
