/*
 * Runs `mailbox set` and `mailbox list` through the command-line program, with the password passed
 * on stdin. Each saved slot is then read back through `MailboxStore` as the engine would read it.
 * The tests check the list columns, that the password is stored scrambled rather than in plain
 * text, and the failure messages. A failed set, whether from a missing password or from a full
 * disk, must leave the settings file byte for byte as it was.
 */
#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"

#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/SmallDisk.h"
#include "support/TempHome.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tarnwell;
using test::runCli;

class MailboxCommandTest : public test::HomeTest
{
};

TEST_F(MailboxCommandTest, SetStoresThroughTheSavePathAndListShowsIt)
{
    // Only the first line of stdin is taken as the password.
    const auto set = runCli(home.path(), {"mailbox", "set", "10", "--server", "pop.example.net:995", "--user", "bob",
                                          "--check", "0"},
                            "s3cret\nignored second line\n");
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();

    const auto list = runCli(home.path(), {"mailbox", "list"});
    ASSERT_EQ(list.exitCode, 0);
    const QList<QByteArray> lines = list.out.split('\n');
    ASSERT_EQ(lines.size(), 13); // twelve lines and the final newline
    // Columns: slot, check flag, server, user, password state. An unused slot shows check 1, empty
    // server and user, and "no".
    EXPECT_EQ(lines.at(0), "1\t1\t\t\tno");
    // Slot 10 keeps the --check 0 it was given; its password state is "scrambled".
    EXPECT_EQ(lines.at(9), "10\t0\tpop.example.net:995\tbob\tscrambled");

    // The password never reaches the store in plain text, and the engine loads it.
    EXPECT_FALSE(home.read("tarnwell-settings.conf").contains("s3cret"));
    auto settings = home.settings();
    test::RecordingPrompter prompter;
    MailboxStore store(*settings, prompter);
    const auto loaded = store.GetRemotePOPSettings(10);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->password, "s3cret");
    EXPECT_EQ(loaded->server, "pop.example.net:995");
    // Loading the password needed no prompt.
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(MailboxCommandTest, FailedCheckPrintsTheMessageAndExitsOne)
{
    // An empty first line on stdin counts as no password.
    const auto noPassword = runCli(home.path(), {"mailbox", "set", "4", "--server", "pop.d", "--user", "dora"}, "\n");
    EXPECT_EQ(noPassword.exitCode, 1);
    EXPECT_EQ(noPassword.err, "Mailbox 4 - there is no password set\n");

    // An empty --server value is refused even though a password was given.
    const auto noServer = runCli(home.path(), {"mailbox", "set", "2", "--server", "", "--user", "dora"}, "pw\n");
    EXPECT_EQ(noServer.exitCode, 1);
    EXPECT_EQ(noServer.err, "Mailbox 2 dora has a blank server\n");
}

TEST_F(MailboxCommandTest, UsageErrors)
{
    // Cases: no subcommand, slot 13, a non-numeric slot, a missing --user, a non-numeric --check,
    // a password on the command line, and an extra `list` argument.
    const QStringList bad[] = {{"mailbox"},
                               {"mailbox", "set", "13", "--server", "a", "--user", "b"},
                               {"mailbox", "set", "x", "--server", "a", "--user", "b"},
                               {"mailbox", "set", "1", "--server", "a"},
                               {"mailbox", "set", "1", "--server", "a", "--user", "b", "--check", "yes"},
                               {"mailbox", "set", "1", "--server", "a", "--user", "b", "--password", "p"},
                               {"mailbox", "list", "extra"}};
    for (const QStringList &args : bad)
        EXPECT_EQ(runCli(home.path(), args, "pw\n").exitCode, 2) << args.join(' ').toStdString();
}

TEST_F(MailboxCommandTest, AFailedSetChangesNothing)
{
    ASSERT_EQ(runCli(home.path(), {"mailbox", "set", "1", "--server", "s0", "--user", "u0"}, "pw0\n").exitCode, 0);
    const QByteArray before = home.read("tarnwell-settings.conf");

    // No password on standard input (as with </dev/null): refused before anything is written.
    const auto failed =
        runCli(home.path(), {"mailbox", "set", "1", "--server", "s1", "--user", "u1", "--check", "0"}, {});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "Mailbox 1 - there is no password set\n");
    // The file is compared byte for byte with its state after the first successful set.
    EXPECT_EQ(home.read("tarnwell-settings.conf"), before);
    EXPECT_TRUE(runCli(home.path(), {"mailbox", "list"}).out.startsWith("1\t1\ts0\tu0\tscrambled\n"));
}

TEST_F(MailboxCommandTest, WithoutAKeyringTheListSaysThePasswordsAreScrambled)
{
    const auto list = runCli(home.path(), {"mailbox", "list"});
    EXPECT_EQ(list.exitCode, 0);
    // When no keyring is available, even a plain list warns on stderr where passwords are kept.
    EXPECT_TRUE(list.err.startsWith("No keyring is available: passwords are stored scrambled in ")) << list.err.data();
}

TEST_F(MailboxCommandTest, AFullDiskIsReportedAndNothingChanges)
{
    // Skips the test where a small filesystem cannot be set up.
    test::SmallDisk disk;
    if (!disk.failure().isEmpty())
        GTEST_SKIP() << disk.failure().toStdString();
    ASSERT_EQ(runCli(disk.path(), {"mailbox", "set", "3", "--server", "s0", "--user", "u0"}, "pw0\n").exitCode, 0);
    const QString file = disk.path() + "/tarnwell-settings.conf";
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray before = stored.readAll();
    stored.close();

    // With the disk full, the next save cannot be written.
    disk.fill();
    const auto failed = runCli(disk.path(), {"mailbox", "set", "3", "--server", "s1", "--user", "u1"}, "pw1\n");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains("The mailbox settings could not be saved to " + file.toUtf8())) << failed.err.data();
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The old file survives the failed save unchanged.
    EXPECT_EQ(stored.readAll(), before);

    disk.release();
    // After space is freed, the list still shows the first values, s0 and u0.
    EXPECT_TRUE(runCli(disk.path(), {"mailbox", "list"}).out.contains("3\t1\ts0\tu0\tscrambled\n"));
}
