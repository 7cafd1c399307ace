/*
 * Runs one check of one mailbox. It takes the server-operation claim, tests the preconditions in a
 * fixed order, settles the mailbox, loads its settings into the POP3 client, and lists the headers
 * inside a talk while a HeaderRowSink::Listing guard is alive. A refusal tells an interactive user
 * and emits settingsMissing. After any listing, successful or not, the status line shows the
 * totals and checkEnded fires before the outcome is returned.
 */
#include "CheckRun.h"

#include "AutomaticChecking.h"
#include "CheckOptions.h"
#include "HeaderRowSink.h"
#include "MailboxPicker.h"
#include "MessageListModel.h"
#include "ServerOperation.h"

#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "base/BlankText.h"
#include "platform/UserPrompter.h"
#include "platform/pop3/Pop3Client.h"

#include <optional>

namespace tarnwell {

namespace {

const QString kStandby = QStringLiteral("Retrieving messages ... standby");

bool isBlank(const QString &text)
{
    return isBlankText(text.toUtf8());
}

} // namespace

CheckRun::CheckRun(const Parts &parts, QObject *parent) : QObject(parent), m_parts(parts) {}

CheckRun::~CheckRun() = default;

CheckRun::Outcome CheckRun::check(MailboxChoice choice)
{
    const ServerOperation::Claim claim = m_parts.operation.claim();
    // Another server operation holds the claim, so the request returns an empty default Outcome.
    if (!claim)
        return {};
    return checkClaimed(choice);
}

CheckRun::Outcome CheckRun::refuse(const QString &text)
{
    if (m_parts.operation.isInteractive()) {
        m_parts.prompter.error(text);
        Q_EMIT settingsMissing();
    }
    return {Outcome::Result::Refused, text};
}

CheckRun::Outcome CheckRun::checkClaimed(MailboxChoice choice)
{
    Pop3Client &client = m_parts.client;
    MessageListModel &list = m_parts.list;
    ServerOperation &operation = m_parts.operation;

    if (m_parts.mailboxes.HowManyMailboxesChecked() == 0)
        return refuse(QString::fromLatin1(kNoMailboxEnabled));

    // A current slot outside the valid range falls back to slot 1 before anything is loaded.
    if (!MailboxList::isSlot(m_currentMailbox))
        m_currentMailbox = 1;
    // The settings are loaded before the blank tests, so the user name and server tested are this
    // slot's.
    loadMailbox(m_currentMailbox);

    if (isBlank(client.userName()))
        return refuse(QString::fromLatin1(kNoUserName));
    if (isBlank(client.server()))
        return refuse(QString::fromLatin1(kNoServer));

    if (choice == MailboxChoice::AsConfigured && !chooseMailbox())
        return {Outcome::Result::Refused, {}};

    // The connection stays open between checks only when a single mailbox is configured.
    client.setKeepConnected(m_parts.mailboxes.OnlyOneMailbox());

    const QString failure = operation.talk(kStandby, [&] {
        // The guard lives only as long as the lambda, so the sink takes rows from this listing
        // alone.
        const HeaderRowSink::Listing listing(m_parts.rows);
        return client.ListHeaders();
    });

    // This runs after a failed listing too; an empty list then counts as finding nothing.
    if (list.count() == 0 && !m_parts.options.automaticChecking() && m_parts.options.exitWhenNoMail())
        Q_EMIT foundNothingWithExitOn();

    operation.reportStatus(list.totalCountText());
    Q_EMIT checkEnded(list.count(), client.userName(), client.server());

    if (!failure.isNull())
        return {Outcome::Result::Failed, failure};
    return {Outcome::Result::Done, {}};
}

// The timer's own checks never ask: they have set the current mailbox themselves and
// run with the countdown at zero.
bool CheckRun::chooseMailbox()
{
    // The user is asked when automatic checking is off, or when it is on but an interactive user
    // checks before the countdown is done. At countdown 0, as during a pass, nobody is asked.
    const bool ask = !m_parts.options.automaticChecking()
                     || (m_parts.automatic.minutesToNextCheck() > 0 && m_parts.operation.isInteractive());
    if (!ask)
        return true;

    const MailboxList &mailboxes = m_parts.mailboxes;
    // With exactly one enabled mailbox that mailbox is taken without a question.
    if (mailboxes.HowManyMailboxesChecked() == 1) {
        m_currentMailbox = mailboxes.FirstMailboxChecked();
    } else {
        // Without a picker the question counts as cancelled and the check is refused.
        if (!m_picker)
            return false;
        const std::optional<int> picked = m_picker->pickMailbox(mailboxes, m_currentMailbox);
        if (!picked || !MailboxList::isSlot(*picked))
            return false;
        m_currentMailbox = *picked;
    }
    m_parts.mailboxes.selectSlot(m_currentMailbox); // synchronizeIwhich
    loadMailbox(m_currentMailbox);
    return true;
}

bool CheckRun::loadMailbox(int slot)
{
    if (!MailboxList::isSlot(slot))
        return false;
    const std::optional<ConnectionSettings> settings =
        m_parts.mailboxStore.GetRemotePOPSettings(slot, m_beforePasswordWarning);
    if (!settings)
        return false;
    m_parts.client.setServer(settings->server);
    m_parts.client.setUserName(settings->userName);
    m_parts.client.setPassword(settings->password);
    return true;
}

int CheckRun::serverToIndex() const
{
    return m_parts.mailboxes.serverToIndex(m_parts.client.server(), m_parts.client.userName());
}

} // namespace tarnwell
