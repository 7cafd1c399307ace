#pragma once

#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "mail/AutomaticPass.h"
#include "mail/CheckRun.h"
#include "mail/HeaderRowSink.h"
#include "mail/MailProgramLaunch.h"
#include "mail/MessageListModel.h"
#include "mail/MessageRowBuilder.h"
#include "mail/ServerOperation.h"
#include "platform/keyring/Keyring.h"
#include "platform/pop3/CertificatePins.h"
#include "platform/pop3/DialUpConnector.h"
#include "platform/pop3/Pop3Client.h"

#include <QStringList>

#include <memory>

namespace tarnwell {

class AutomaticChecking;
class CheckOptions;
class DataFolder;
struct GeneralOptions;
class RegionalFormats;
class SettingsStore;
class UserPrompter;

// The mailboxes and what works on them: the mailbox list and its store, the POP3
// client with its certificate pins and dial-up link, the message list, the one
// server operation at a time with the rows it lists, the check run and the launch
// of the mail program.
class MailSession
{
public:
    static constexpr quint16 kPop3Port = 110;
    static constexpr int kTimeOutSeconds = 2400;

    MailSession(SettingsStore &settings, UserPrompter &prompter, const RegionalFormats &formats,
                AutomaticChecking &automatic, const CheckOptions &checkOptions, const GeneralOptions &generalOptions);
    MailSession(const MailSession &) = delete;
    MailSession &operator=(const MailSession &) = delete;

    MailboxList &mailboxes() { return m_mailboxes; }
    MailboxStore &mailboxStore() { return m_mailboxStore; }
    Pop3Client &client() { return m_client; }
    MessageListModel &list() { return m_list; }
    ServerOperation &serverOperation() { return m_operation; }
    HeaderRowSink &rowSink() { return m_rowSink; }
    CheckRun &checkRun() { return m_checkRun; }
    AutomaticPass &automaticPass() { return m_automaticPass; }
    // The launch of the user's mail program, from the window and after a deletion.
    MailProgramLaunch &mailProgramLaunch() { return m_mailLaunch; }

    // At start: the message folder (its leftover messages removed), the current
    // mailbox loaded into the client, and the stored dial-up entry.
    void start(const DataFolder &folder, int currentMailbox, int dialUpEntry);

    // The system's dial-up phone book entries.
    QStringList dialUpEntries() const { return m_dialUp.entries(); }
    // Links the client to the dial-up connector for any entry but the first ("None").
    void setDialUpEntry(int entry);

private:
    MailboxList m_mailboxes;
    std::unique_ptr<Keyring> m_keyring; // before the store that keeps passwords in it
    MailboxStore m_mailboxStore;
    DialUpConnector m_dialUp; // outlives the client linked to it
    CertificatePins m_pins;   // certificates the user trusted; outlive the client too
    Pop3Client m_client;
    MessageListModel m_list;
    MessageRowBuilder m_rows;
    ServerOperation m_operation;
    HeaderRowSink m_rowSink;
    CheckRun m_checkRun;
    AutomaticPass m_automaticPass;
    MailProgramLaunch m_mailLaunch;
};

} // namespace tarnwell
