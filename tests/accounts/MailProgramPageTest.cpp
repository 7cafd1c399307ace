/*
 * Drives the mail program page of the General settings dialog from GeneralSettingsFixture, which
 * supplies the dialog, a fake desktop, the settings, the working mailbox list, the mailboxes page
 * and the header rule table. While the stored mail program path is empty, each showing of the
 * dialog looks for a program again; after Clear and OK the literal "<blank>" is stored and
 * detection stops. An Evolution POP account found on the desktop fills only the editors of slot 1,
 * and nothing reaches the list, the settings or the header rules until OK; a slot that already has
 * a server is never overwritten.
 */
#include "GeneralSettingsFixture.h"

#include "accounts/widgets/MailProgramPage.h"
#include "classify/rules/RuleColumns.h"

#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using MailProgramPageTest = GeneralSettingsFixture;

TEST_F(MailProgramPageTest, AnEmptyPathIsDetectedAtEachShowingUntilCleared)
{
    dialog.show();
    EXPECT_EQ(dialog.mailProgramPage()->edMail()->text(), "") << "nothing to detect";
    dialog.reject();

    // Once the desktop offers a program, the next showing finds it and fills the path field with
    // the path that addProgram returned.
    const QString thunderbird = desktop.addProgram("thunderbird");
    dialog.show();
    EXPECT_EQ(dialog.mailProgramPage()->edMail()->text(), thunderbird);
    dialog.mailProgramPage()->btClearPath()->click();
    dialog.accept();
    // A cleared path is stored as the literal "<blank>", which the next showing keeps instead of
    // detecting again.
    EXPECT_EQ(settings->text("General", "Mailer"), "<blank>");

    dialog.show();
    EXPECT_EQ(dialog.mailProgramPage()->edMail()->text(), "<blank>") << "cleared: no detection";
    dialog.reject();
}

TEST_F(MailProgramPageTest, AnImportedAccountFillsSlotOneAndIsStoredOnlyOnOk)
{
    desktop.write(".config/evolution/sources/pop.source", "[Mail Account]\nBackendName=pop\n[Authentication]\n"
                                                          "Host=pop.example.com\nUser=eve\nPort=995\n"
                                                          "[Security]\nMethod=ssl-on-alternate-port\n");
    dialog.show();
    EXPECT_EQ(page->serverEdit(1)->text(), "pop3s://pop.example.com");
    EXPECT_EQ(page->mailboxEdit(1)->text(), "eve");
    EXPECT_EQ(list.account(1).server, "") << "the working copy waits for OK";
    dialog.reject();
    // Cancel drops the imported values, so nothing reaches the settings file.
    EXPECT_EQ(settings->text("Server", "Server1"), "");

    dialog.show();
    // A password is set so that slot 1 is filled, checked and has a password, which is what earns
    // it an own-address rule on OK.
    page->passwordEdit(1)->setText("pw");
    dialog.accept();
    EXPECT_EQ(list.account(1).server, "pop3s://pop.example.com");
    EXPECT_EQ(list.account(1).mailbox, "eve");
    // The own-address rule of a newly filled, checked slot with a password.
    ASSERT_GE(header.rowCount(), 2);
    // Row 1 holds the new rule, built from the imported user and host.
    EXPECT_EQ(header.cell(1, HeaderColumn::Matches), "eve@pop.example.com - MailBox #1");

    // Slot 1 has a server now: nothing is imported over it.
    desktop.write(".config/evolution/sources/pop.source", "[Mail Account]\nBackendName=pop\n[Authentication]\n"
                                                          "Host=other.example\nUser=o\n");
    dialog.show();
    EXPECT_EQ(page->serverEdit(1)->text(), "pop3s://pop.example.com");
    dialog.reject();
}

} // namespace

} // namespace tarnwell::test
