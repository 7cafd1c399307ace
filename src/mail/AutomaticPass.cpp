/*
 * Drives the unattended pass from AutomaticChecking's minute signal. Each tick lowers the
 * countdown and updates the caption, and CheckAllMailBoxes runs the pass only once the countdown
 * is at zero or below. The pass loads each enabled slot into the shared POP3 client through
 * CheckRun and checks it with a short time-out. With Kill on and the safety brake allowing it, the
 * injected Deletion removes the marked mail; otherwise the pass stops at the first mailbox whose
 * marked mail must be shown. A Pause held for the whole pass keeps the tick waiting, and per-slot
 * failure counts raise one alert per streak.
 */
#include "AutomaticPass.h"

#include "AutomaticCaption.h"
#include "AutomaticChecking.h"
#include "CheckRun.h"
#include "MessageListModel.h"
#include "SafetyBrake.h"

#include "accounts/GeneralOptions.h"
#include "accounts/MailboxList.h"
#include "platform/pop3/Pop3Client.h"

namespace tarnwell {

AutomaticPass::AutomaticPass(const Parts &parts, QObject *parent) : QObject(parent), m_parts(parts)
{
    connect(&m_parts.automatic, &AutomaticChecking::minutePassed, this, &AutomaticPass::tmCheckForMailTimer);
}

void AutomaticPass::setCaption(const QString &caption)
{
    m_caption = caption;
    Q_EMIT captionChanged(caption);
}

void AutomaticPass::tmCheckForMailTimer()
{
    // The pass keeps the event loop running while it talks to the servers.
    if (m_running)
        return;
    AutomaticChecking &automatic = m_parts.automatic;
    // Counting down first means a countdown of 1 reaches 0 on this tick, so the pass below runs
    // now and not a minute later.
    automatic.countDown();
    setCaption(automaticCaption(automatic.isEnabled(), automatic.minutesToNextCheck()));

    // The check inside the pass is marked unattended so its dialogs do not ask, and it is unmarked
    // as soon as the pass returns.
    automatic.setUnattendedCheck(true);
    CheckAllMailBoxes();
    automatic.setUnattendedCheck(false);
    // Emitted again so listeners read the caption the pass ended with, even when setCaption was
    // last called with the same text.
    Q_EMIT captionChanged(m_caption);
}

OperationOutcome AutomaticPass::checkUnattended()
{
    Pop3Client &client = m_parts.client;
    // The interactive time-out is put back after the check, whatever its outcome, because manual
    // checks use the same client.
    const int interactiveTimeOut = client.timeOut();
    client.setTimeOut(kSilenceSeconds);
    const OperationOutcome outcome = m_parts.checkRun.check(CheckRun::MailboxChoice::KeepCurrent);
    client.setTimeOut(interactiveTimeOut);
    return outcome;
}

void AutomaticPass::countFailure(int slot, const QString &userName, const QString &message)
{
    Q_EMIT mailboxFailed(slot, userName, message);
    // The signal fires only when the count equals the limit. The third failure in a row alerts,
    // and later ones stay quiet until a success resets the count to 0.
    if (++m_failuresInARow[static_cast<size_t>(slot)] == kFailuresBeforeAlert) {
        m_alert = QStringLiteral("Tarnwell could not check %1: %2").arg(userName, message.simplified());
        m_alertSlot = slot;
        Q_EMIT failingRepeatedly(slot, m_alert);
    }
}

AutomaticPass::Result AutomaticPass::CheckAllMailBoxes()
{
    AutomaticChecking &automatic = m_parts.automatic;
    // Not yet time: with 3 minutes left, only the caption changes and the pass reports
    // NothingWaiting.
    if (automatic.minutesToNextCheck() > 0) {
        setCaption(automaticCaption(true, automatic.minutesToNextCheck()));
        return Result::NothingWaiting;
    }
    if (m_running)
        return Result::NothingWaiting;
    m_running = true;
    m_stopRequested = false;
    // The guard holds the tick until the function returns, so no tick lands during the pass.
    const AutomaticChecking::Pause pause = automatic.pause();

    CheckRun &run = m_parts.checkRun;
    Result result = Result::NothingWaiting;
    bool markedFound = false;
    // Starts at the current mailbox, so that with no slot checked the client is reloaded with the
    // slot it had.
    int handled = run.currentMailbox();
    // The loop ends at the first mailbox whose marked mail is shown, or after a stop request once
    // the current slot is done.
    for (int slot = 1; slot <= MailboxList::kSlots && !markedFound && !m_stopRequested; ++slot) {
        if (!m_parts.mailboxes.account(slot).check)
            continue;
        run.loadMailbox(slot);
        // A slot without server or user name is passed over without a word.
        if (m_parts.client.server().trimmed().isEmpty() || m_parts.client.userName().trimmed().isEmpty())
            continue;
        run.setCurrentMailbox(slot);
        handled = slot;
        const QString userName = m_parts.client.userName();
        setCaption(QStringLiteral("Tarnwell - Now checking e-mail for ") + userName);

        const CheckRun::Outcome outcome = checkUnattended();
        if (outcome.result != CheckRun::Outcome::Result::Done) {
            result = Result::Failed;
            countFailure(slot, userName, outcome.message);
            continue;
        }
        // A successful check ends this slot's streak and takes down the alert only if the alert
        // was this slot's.
        m_failuresInARow[static_cast<size_t>(slot)] = 0;
        if (slot == m_alertSlot) {
            m_alert.clear();
            m_alertSlot = 0;
        }
        const int marked = m_parts.list.markedCount();
        const int messages = m_parts.list.count();
        if (marked == 0)
            continue;
        if (m_parts.options.kill && m_deletion) {
            // When passesSafetyLimit returns false, the marked mail is deleted unasked and the
            // pass moves on to the next slot, whether or not the deletion worked.
            if (!passesSafetyLimit(marked, messages, m_parts.options)) {
                const OperationOutcome deleted = m_deletion();
                if (deleted.result != OperationOutcome::Result::Done) {
                    result = Result::Failed;
                    countFailure(slot, userName, deleted.message);
                }
                continue;
            }
            // Too much to delete unasked: the user sees the list as without "Kill".
            Q_EMIT safetyStopped(SafetyStop{slot, marked, messages, userName, m_parts.client.server(),
                                            m_parts.options.safetyPercent});
        }
        // A Failed result from an earlier slot is kept ahead of MarkedWaiting.
        markedFound = true;
        if (result != Result::Failed)
            result = Result::MarkedWaiting;
        setCaption(QStringLiteral("Tarnwell - MailBox %1 - %2 messages").arg(userName).arg(messages));
        Q_EMIT markedMailWaiting(slot, messages);
    }
    // An open failure alert takes the place of the "no waiting spam" caption.
    if (!markedFound)
        setCaption(m_alert.isEmpty() ? QString::fromLatin1(kNoWaitingSpam) : m_alert);

    // The client goes back to the last mailbox checked, whose list is shown.
    run.setCurrentMailbox(handled);
    run.loadMailbox(handled);
    // The countdown restarts from the configured minutes on every pass that got this far,
    // including one ended by a stop request.
    automatic.restartCountdown(m_parts.options.minutes);
    m_running = false;
    Q_EMIT passEnded(result);
    return result;
}

} // namespace tarnwell
