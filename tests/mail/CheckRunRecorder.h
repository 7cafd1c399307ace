#pragma once

#include "classify/pipeline/MessageJudge.h"
#include "mail/MailboxPicker.h"
#include "mail/WindowPresence.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace tarnwell {
class CheckRun;
class HeaderRowSink;
class ServerOperation;
} // namespace tarnwell

namespace tarnwell::test {

// Listens to every signal of a check (its server operation, its row sink, the run
// itself) and answers its questions (is the window shown, which mailbox), writing
// each down as a line ("status Updating headers", "busy", "judge 0",
// "checkEnded 2 joe localhost:110"), so that a test can look at what happened and
// in which order. It also judges, so a test can act in the middle of a listing.
class CheckRunRecorder final : public WindowPresence, public MailboxPicker, public MessageJudge
{
public:
    // Connects to the signals and answers the questions of these three.
    void listenTo(ServerOperation &operation, HeaderRowSink &rows, CheckRun &run);

    QStringList calls;
    QStringList statuses() const;
    QStringList callsStartingWith(const QString &prefix) const;

    bool shown = true;
    // Answers of the picker, in order; none left means Cancel.
    std::deque<std::optional<int>> pickerAnswers;
    QList<int> pickerPreselections;
    // Runs when a judge call for this index arrives.
    std::function<void(int)> onJudge;

    // WindowPresence
    bool isShown() const override { return shown; }
    // MailboxPicker
    std::optional<int> pickMailbox(const MailboxList &mailboxes, int preselected) override;
    // MessageJudge
    void MarkForDeletion(int index) override;
};

} // namespace tarnwell::test
