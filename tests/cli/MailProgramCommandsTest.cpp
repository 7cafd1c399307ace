/*
 * Checks `mailprogram detect` and `mailbox import` against a fake desktop folder that holds
 * installed programs and mail-client profiles. Import only prints what it found, unless --save is
 * given. With --save it stores slot 1 through `MailboxStore`, but only when a password arrives on
 * stdin and slot 1 is still empty. The saved slot is read back and compared.
 */
#include "support/CliRunner.h"
#include "support/FakeDesktop.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "support/RecordingPrompter.h"

#include <gtest/gtest.h>

using namespace tarnwell;
using test::runCli;

class MailProgramCommandsTest : public test::HomeTest
{
protected:
    test::FakeDesktop desktop{home.path() + "/desktop"};
};

TEST_F(MailProgramCommandsTest, DetectPrintsThePathOrNothing)
{
    // Empty output can only be expected when the machine itself has no mail program that detection
    // knows.
    if (!test::systemHasKnownMailProgram()) {
        const auto nothing = runCli(home.path(), {"mailprogram", "detect"});
        EXPECT_EQ(nothing.exitCode, 0);
        EXPECT_EQ(nothing.out, "");
    }
    // Once a fake evolution exists, detection prints its full path.
    const QString evolution = desktop.addProgram("evolution");
    const auto found = runCli(home.path(), {"mailprogram", "detect"});
    EXPECT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_EQ(found.out, evolution.toUtf8() + "\n");
    // `mailprogram` without a subcommand is a usage error.
    EXPECT_EQ(runCli(home.path(), {"mailprogram"}).exitCode, 2);
}

TEST_F(MailProgramCommandsTest, ImportPrintsAndSavesSlotOneWithThePasswordGiven)
{
    // No profile to import: exit 1 and nothing printed.
    const auto none = runCli(home.path(), {"mailbox", "import"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "");

    desktop.write(".thunderbird/profiles.ini", "[Profile0]\nName=default\nIsRelative=1\nPath=p.default\nDefault=1\n");
    desktop.write(".thunderbird/p.default/prefs.js",
                  "user_pref(\"mail.server.server1.type\", \"pop3\");\n"
                  "user_pref(\"mail.server.server1.hostname\", \"pop.example.net\");\n"
                  "user_pref(\"mail.server.server1.userName\", \"joe\");\n"
                  "user_pref(\"mail.server.server1.port\", 995);\n"
                  "user_pref(\"mail.server.server1.socketType\", 3);\n");
    const auto dryRun = runCli(home.path(), {"mailbox", "import"});
    EXPECT_EQ(dryRun.exitCode, 0) << dryRun.err.toStdString();
    EXPECT_EQ(dryRun.out, "Thunderbird\tpop3s://pop.example.net\tjoe\n");
    // Without --save, nothing reaches the settings.
    EXPECT_EQ(home.settings()->text("Server", "Server1"), "") << "printed only";

    // A slot with a server and a mailbox is never stored without a password.
    const auto noPassword = runCli(home.path(), {"mailbox", "import", "--save"});
    EXPECT_EQ(noPassword.exitCode, 1);
    EXPECT_TRUE(noPassword.err.contains("there is no password set")) << noPassword.err.toStdString();
    EXPECT_EQ(home.settings()->text("Server", "Server1"), "");

    // The password is read from the first line of stdin.
    const auto save = runCli(home.path(), {"mailbox", "import", "--save"}, "s3cret\n");
    ASSERT_EQ(save.exitCode, 0) << save.err.toStdString();
    auto settings = home.settings();
    test::RecordingPrompter prompter;
    MailboxStore store(*settings, prompter);
    MailboxList list;
    store.readServerSettings(list);
    EXPECT_EQ(list.account(1).server, "pop3s://pop.example.net");
    EXPECT_EQ(list.account(1).mailbox, "joe");
    EXPECT_EQ(list.account(1).password, "s3cret");

    // Slot 1 now has a server, so a second save is refused.
    const auto again = runCli(home.path(), {"mailbox", "import", "--save"});
    EXPECT_EQ(again.exitCode, 1) << "slot 1 has a server now";
    // An unknown option is a usage error.
    EXPECT_EQ(runCli(home.path(), {"mailbox", "import", "--bogus"}).exitCode, 2);
}
