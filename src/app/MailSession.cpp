/*
 * Builds the POP3 side of the session. The constructor wires each part to members declared before
 * it, sets the client's port, time-out and certificate pins, and reads the mailbox list. start()
 * then gives the client its message directory before the current mailbox is loaded and leftovers
 * are removed. setDialUpEntry() links or unlinks the dial-up connector.
 */
#include "MailSession.h"

#include "mail/MessageFiles.h"
#include "platform/DataFolder.h"

#include <QDir>

namespace tarnwell {

MailSession::MailSession(SettingsStore &settings, UserPrompter &prompter, const RegionalFormats &formats,
                         AutomaticChecking &automatic, const CheckOptions &checkOptions,
                         const GeneralOptions &generalOptions)
    : m_keyring(openUserKeyring()),
      m_mailboxStore(settings, prompter, m_keyring.get()),
      m_pins(settings),
      m_rows(formats),
      m_operation(m_client, automatic, prompter),
      m_rowSink(m_client, m_list, m_rows, m_operation),
      m_checkRun(CheckRun::Parts{m_client, m_list, m_mailboxes, m_mailboxStore, automatic, checkOptions, prompter,
                                 m_operation, m_rowSink}),
      m_automaticPass(AutomaticPass::Parts{automatic, m_checkRun, m_mailboxes, m_list, m_client, generalOptions}),
      m_mailLaunch(m_list, m_client, m_operation, automatic, prompter)
{
    m_client.setDefaultPort(kPop3Port);
    m_client.setTimeOut(kTimeOutSeconds);
    m_client.setCertificatePins(&m_pins);
    m_mailboxStore.readServerSettings(m_mailboxes);
}

void MailSession::start(const DataFolder &folder, int currentMailbox, int dialUpEntry)
{
    // Set first: removeLeftovers below works in this directory, and the path ends with a
    // separator.
    m_client.setMessageDirectory(QDir::toNativeSeparators(folder.path()) + QDir::separator());
    m_checkRun.setCurrentMailbox(currentMailbox);

    setDialUpEntry(dialUpEntry);
    // The phone book entry at the stored position; one past the end names none.
    const QStringList entries = m_dialUp.entries();
    // Entry n picks entries[n-1], e.g. 2 picks the second name; 0 or a number past the list sets
    // no entry.
    if (dialUpEntry > 0 && dialUpEntry <= entries.size())
        m_dialUp.setEntry(entries.at(dialUpEntry - 1));

    // Loads whichever mailbox the check run holds as current after setCurrentMailbox.
    m_checkRun.loadMailbox(m_checkRun.currentMailbox());
    MessageFiles::removeLeftovers(m_client.messageDirectory());
}

void MailSession::setDialUpEntry(int entry)
{
    // Any entry but 0, negative ones too, links the connector; 0 passes nullptr.
    m_client.setDialUp(entry == 0 ? nullptr : &m_dialUp);
}

} // namespace tarnwell
