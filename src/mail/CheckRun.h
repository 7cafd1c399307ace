#pragma once

#include "mail/OperationOutcome.h"

#include <QObject>
#include <QString>

#include <functional>

namespace tarnwell {

class AutomaticChecking;
class CheckOptions;
class HeaderRowSink;
class MailboxList;
class MailboxPicker;
class MailboxStore;
class MessageListModel;
class Pop3Client;
class ServerOperation;
class UserPrompter;

// One check of one mailbox: the preconditions, the choice of mailbox, the listing
// (a server operation whose headers the row sink turns into judged rows), the log
// line and the totals. The window, the tray, the automatic check and tarnwell-cli
// all start it here.
class CheckRun : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        Pop3Client &client;
        MessageListModel &list;
        MailboxList &mailboxes;
        const MailboxStore &mailboxStore;
        AutomaticChecking &automatic;
        const CheckOptions &options;
        UserPrompter &prompter;
        ServerOperation &operation;
        HeaderRowSink &rows;
    };

    // AsConfigured asks the user when several mailboxes are enabled, as the
    // Check e-mail command does; KeepCurrent checks the current mailbox as it is set
    // (tarnwell-cli's --mailbox).
    enum class MailboxChoice { AsConfigured, KeepCurrent };

    using Outcome = OperationOutcome;

    static constexpr const char *kNoMailboxEnabled = "At least ONE mailbox needs to be checked.";
    static constexpr const char *kNoUserName = "You need to enter your e-mail username in the settings.";
    static constexpr const char *kNoServer = "You need to enter the name of your mail server in the settings.";

    CheckRun(const Parts &parts, QObject *parent = nullptr);
    ~CheckRun() override;

    // Asks which mailbox to check when several are enabled; without one the
    // question is answered with Cancel.
    void setMailboxPicker(MailboxPicker *picker) { m_picker = picker; }

    // Runs before the one-time password warning (it hides the splash window).
    void setBeforePasswordWarning(std::function<void()> hook) { m_beforePasswordWarning = std::move(hook); }

    // The Check e-mail command (btListClick): ignored while another server operation runs.
    Outcome check(MailboxChoice choice = MailboxChoice::AsConfigured);

    // The slot loaded in the POP3 client; the list belongs to it.
    int currentMailbox() const { return m_currentMailbox; }
    void setCurrentMailbox(int slot) { m_currentMailbox = slot; }

    // GetRemotePOPSettings: loads the slot's server, user name and password into the
    // client; false when nothing was loaded (a slot outside 1..12, or the call that
    // writes the password-format marker).
    bool loadMailbox(int slot);

    // The mailbox row whose server and user name are those in the client, 0 for none.
    int serverToIndex() const;

Q_SIGNALS:
    // A setting the check needs is missing and an interactive user has been told
    // which; the window opens the General settings.
    void settingsMissing();
    // A manual check found no mail with "exit after checking" on: the window hides
    // to the tray or closes.
    void foundNothingWithExitOn();
    // A check that went to the server has ended, listed, failed or cancelled (the log's
    // check line and the save of the rule tables with their hit counts follow it).
    void checkEnded(int messages, const QString &userName, const QString &server);

private:
    Outcome checkClaimed(MailboxChoice choice);
    Outcome refuse(const QString &text);
    bool chooseMailbox();

    Parts m_parts;
    MailboxPicker *m_picker = nullptr;
    std::function<void()> m_beforePasswordWarning;
    int m_currentMailbox = 1;
};

} // namespace tarnwell
