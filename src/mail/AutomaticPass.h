#pragma once

#include "mail/OperationOutcome.h"
#include "mail/SafetyBrake.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

namespace tarnwell {

class AutomaticChecking;
class CheckRun;
class MailboxList;
class MessageListModel;
class Pop3Client;
struct GeneralOptions;

// The unattended pass: on each minute tick the countdown goes down, and at zero every
// enabled mailbox is checked in turn. With "Kill" on its marked messages are deleted
// unasked and the pass goes on. Otherwise, or where more is marked than the safety
// brake allows to delete, that mailbox ends the pass and is shown to the user; the
// others wait for the next pass.
class AutomaticPass : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        AutomaticChecking &automatic;
        CheckRun &checkRun;
        MailboxList &mailboxes;
        MessageListModel &list;
        Pop3Client &client;
        const GeneralOptions &options;
    };

    // How the last pass ended; tarnwell-cli watch --once exits with these numbers.
    enum class Result {
        NothingWaiting = 0, // no mailbox holds marked messages (or it was not yet time)
        MarkedWaiting = 1,  // a mailbox with marked messages ended the pass
        Failed = 2,         // at least one mailbox could not be checked
    };

    // A server that says nothing for this long fails its mailbox in an unattended
    // pass, so that one silent server cannot hold up the others for the interactive
    // time-out's forty minutes.
    static constexpr int kSilenceSeconds = 120;

    // Passes in a row that failed for one mailbox before the user is alerted.
    static constexpr int kFailuresBeforeAlert = 3;

    static constexpr const char *kNoWaitingSpam = "Tarnwell - No waiting spam found";

    explicit AutomaticPass(const Parts &parts, QObject *parent = nullptr);

    // tmCheckForMailTimer: one tick of the countdown, and the pass once it reaches
    // zero. A tick that arrives while the previous one still runs does nothing.
    void tmCheckForMailTimer();

    // CheckAllMailBoxes: the pass itself when the countdown is at zero or below,
    // else only the caption with the minutes left.
    Result CheckAllMailBoxes();

    // Deletes the marked messages of the mailbox just listed, without asking; with
    // "Kill" on the pass uses it and moves on. Without one, marked mail is shown.
    using Deletion = std::function<OperationOutcome()>;
    void setDeletion(Deletion deletion) { m_deletion = std::move(deletion); }

    // Ends a running pass once the mailbox being checked is done (a stop signal to
    // tarnwell-cli watch); the countdown still restarts.
    void stopAfterCurrentMailbox() { m_stopRequested = true; }

    bool isRunning() const { return m_running; }
    const QString &caption() const { return m_caption; }

Q_SIGNALS:
    // The window's caption, title label and tray hint read this now.
    void captionChanged(const QString &caption);
    // Mailbox `slot` holds marked messages and its list is loaded: show the window
    // and sound the alarm.
    void markedMailWaiting(int slot, int messages);
    // With "Kill" on, nothing was deleted in this mailbox, as too much of it was
    // marked; markedMailWaiting follows.
    void safetyStopped(const tarnwell::SafetyStop &stop);
    // One mailbox of an unattended pass could not be checked.
    void mailboxFailed(int slot, const QString &userName, const QString &message);
    // The same mailbox failed in kFailuresBeforeAlert passes in a row; once per streak.
    // Until it is checked again the pass ends with `alert` as its caption.
    void failingRepeatedly(int slot, const QString &alert);
    // The pass over the mailboxes has ended.
    void passEnded(tarnwell::AutomaticPass::Result result);

private:
    void setCaption(const QString &caption);
    void countFailure(int slot, const QString &userName, const QString &message);
    OperationOutcome checkUnattended();

    Parts m_parts;
    Deletion m_deletion;
    QString m_caption;
    bool m_running = false;
    bool m_stopRequested = false;
    // Failed passes in a row, by slot (index 0 unused).
    std::array<int, 13> m_failuresInARow{};
    QString m_alert;
    int m_alertSlot = 0;
};

} // namespace tarnwell
