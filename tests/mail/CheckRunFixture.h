#pragma once

#include "MailboxSetup.h"
#include "CheckRunRecorder.h"

#include "support/RecordingPrompter.h"
#include "support/TempHome.h"
#include "support/pop3/DovecotServer.h"

#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "mail/AutomaticChecking.h"
#include "mail/CheckOptions.h"
#include "mail/CheckRun.h"
#include "mail/HeaderRowSink.h"
#include "mail/MessageListModel.h"
#include "mail/MessageRowBuilder.h"
#include "mail/ServerOperation.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "platform/pop3/Pop3Client.h"

#include <gtest/gtest.h>

namespace tarnwell::test {

// General options as a test sets them.
struct TestCheckOptions final : CheckOptions
{
    bool automatic = false;
    bool exitWhenEmpty = false;
    bool automaticChecking() const override { return automatic; }
    bool exitWhenNoMail() const override { return exitWhenEmpty; }
};

// A check run over real parts (client, list, mailbox store in the test's home)
// with every signal recorded and every question answered by the recorder.
class CheckRunFixture : public HomeTest
{
protected:
    CheckRunFixture() { recorder.listenTo(operation, rowSink, run); }

    DovecotServer &dovecot() { return runningDovecot(); }

    // A new dovecot user with these messages, stored as mailbox `slot`.
    Pop3Account mailboxWith(int slot, const QList<QByteArray> &messages, const QString &password = QStringLiteral("pw"))
    {
        Pop3Account account = storeDovecotMailbox(*store, slot, messages, QStringLiteral("check"), password);
        reread();
        return account;
    }

    void reread() { mailboxStore.readServerSettings(mailboxes); }

    std::unique_ptr<SettingsStore> store = home.settings();
    RecordingPrompter prompter;
    RegionalFormats formats{QLocale(QLocale::English, QLocale::UnitedStates)};
    MailboxList mailboxes;
    MailboxStore mailboxStore{*store, prompter};
    Pop3Client client;
    MessageListModel list;
    AutomaticChecking automatic;
    TestCheckOptions options;
    MessageRowBuilder rows{formats};
    ServerOperation operation{client, automatic, prompter};
    HeaderRowSink rowSink{client, list, rows, operation};
    CheckRun run{CheckRun::Parts{client, list, mailboxes, mailboxStore, automatic, options, prompter, operation,
                                 rowSink}};
    CheckRunRecorder recorder;
};

} // namespace tarnwell::test
