/*
 * Turns everything a check run does into lines of text in `calls`. listenTo makes the recorder the
 * operation's window, the row sink's judge and the run's mailbox picker, then connects each signal
 * to a lambda that appends one formatted line. The picker and judge answers also append a line
 * before they reply, so signals and questions share one ordered log. callsStartingWith and
 * statuses only read that log. Calling listenTo a second time would connect every signal again, so
 * each event would be written twice.
 */
#include "CheckRunRecorder.h"

#include "mail/CheckRun.h"
#include "mail/HeaderRowSink.h"
#include "mail/ServerOperation.h"

namespace tarnwell::test {

void CheckRunRecorder::listenTo(ServerOperation &operation, HeaderRowSink &rows, CheckRun &run)
{
    operation.setWindow(this);
    rows.setJudge(this);
    run.setMailboxPicker(this);

    // Each sender is also the context object of its own connection, so a connection ends when its
    // sender is destroyed.
    QObject::connect(&operation, &ServerOperation::busyChanged, &operation,
                     [this](bool busy) { calls << (busy ? QStringLiteral("busy") : QStringLiteral("idle")); });
    QObject::connect(&operation, &ServerOperation::statusChanged, &operation,
                     [this](const QString &text) { calls << QStringLiteral("status ") + text; });
    QObject::connect(&operation, &ServerOperation::progressShown, &operation,
                     [this](const QString &title, const QString &server, const QString &userName) {
                         // The progress line puts the server before the user ("| server user"),
                         // while the error line below puts the user first.
                         calls << QStringLiteral("progress show %1 | %2 %3").arg(title, server, userName);
                     });
    QObject::connect(&operation, &ServerOperation::progressMessageChanged, &operation,
                     [this](const QString &text) { calls << QStringLiteral("progress message ") + text; });
    QObject::connect(&operation, &ServerOperation::progressBarChanged, &operation, [this](int maximum, int position) {
        // A maximum of zero or less is recorded as hiding the bar; otherwise the position comes
        // first, e.g. (3, 3) gives "progress bar 3/3".
        calls << (maximum > 0 ? QStringLiteral("progress bar %1/%2").arg(position).arg(maximum)
                              : QStringLiteral("progress hideBar"));
    });
    QObject::connect(&operation, &ServerOperation::progressHidden, &operation,
                     [this] { calls << QStringLiteral("progress hide"); });
    QObject::connect(&operation, &ServerOperation::errorOccurred, &operation,
                     [this](const QString &text, const QString &userName, const QString &server) {
                         calls << QStringLiteral("error %1 | %2 %3").arg(text, userName, server);
                     });
    QObject::connect(&operation, &ServerOperation::canceled, &operation,
                     [this] { calls << QStringLiteral("canceled"); });
    QObject::connect(&rows, &HeaderRowSink::rowAppended, &rows,
                     [this](int row) { calls << QStringLiteral("row %1").arg(row); });
    QObject::connect(&run, &CheckRun::settingsMissing, &run, [this] { calls << QStringLiteral("settingsMissing"); });
    QObject::connect(&run, &CheckRun::foundNothingWithExitOn, &run, [this] { calls << QStringLiteral("leave"); });
    QObject::connect(&run, &CheckRun::checkEnded, &run,
                     [this](int messages, const QString &userName, const QString &server) {
                         // The first arg fills %1 with the count, the second fills %2 and %3, e.g.
                         // 3, "joe", "localhost:110" gives "checkEnded 3 joe localhost:110".
                         calls << QStringLiteral("checkEnded %1 %2 %3").arg(messages).arg(userName, server);
                     });
}

// Keeps the order of the log, so a test can compare the sequence of one kind of call.
QStringList CheckRunRecorder::callsStartingWith(const QString &prefix) const
{
    QStringList out;
    for (const QString &call : calls)
        if (call.startsWith(prefix))
            out << call;
    return out;
}

QStringList CheckRunRecorder::statuses() const
{
    QStringList out;
    // mid(7) drops the seven characters of "status ", so "status Updating headers" gives "Updating
    // headers".
    for (const QString &call : callsStartingWith(QStringLiteral("status ")))
        out << call.mid(7);
    return out;
}

// Each question is logged and its preselection kept before answering. Each call takes one queued
// answer, e.g. answers {10} give 10, then nullopt on a second call.
std::optional<int> CheckRunRecorder::pickMailbox(const MailboxList &, int preselected)
{
    calls << QStringLiteral("picker %1").arg(preselected);
    pickerPreselections << preselected;
    if (pickerAnswers.empty())
        return std::nullopt;
    const std::optional<int> answer = pickerAnswers.front();
    pickerAnswers.pop_front();
    return answer;
}

// The line is written before the hook runs, so anything the hook causes (a cancel, a nested check)
// lands after "judge N" in the log.
void CheckRunRecorder::MarkForDeletion(int index)
{
    calls << QStringLiteral("judge %1").arg(index);
    if (onJudge)
        onJudge(index);
}

} // namespace tarnwell::test
