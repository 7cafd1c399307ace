// tarnwell-cli clean [--mailbox N] [--yes]: a check, then the deletion run of the
// Delete marked msgs button on what the rules marked.
#include "CliCheckSession.h"
#include "CliField.h"

#include "base/Mark.h"
#include "mail/DeletionRun.h"

namespace tarnwell {

namespace {

// The same tab-separated columns as check, with the first column saying what happened to the
// message.
void printRow(CliContext &context, const char *what, const MessageRow &row)
{
    context.out << what << '\t' << row.mark << '\t' << row.size << '\t' << cliField(row.subject) << '\t'
                << cliField(row.sender) << '\t' << cliField(row.realName) << '\t' << cliField(row.date) << "\n";
}

int runClean(CliContext &context, const QStringList &arguments)
{
    QStringList rest = arguments;
    std::optional<int> mailbox;
    if (!CliCheckSession::takeMailboxOption(rest, mailbox))
        return cliUsage(context, QStringLiteral("clean"));
    // --yes may stand anywhere and may be repeated; every copy is removed before checking that
    // nothing is left.
    const bool yes = rest.removeAll(QStringLiteral("--yes")) > 0;
    if (!rest.isEmpty())
        return cliUsage(context, QStringLiteral("clean"));

    CliCheckSession session(context);
    // Like check, this saves the rule tables with their new hit counts before anything is deleted.
    const CheckRun::Outcome checked = session.check(mailbox, CliCheckSession::RuleFiles::Save);
    if (checked.result != OperationOutcome::Result::Done) {
        context.err << checked.message << "\n";
        return kCliFailed;
    }
    ApplicationContext &app = session.app();
    // A non-empty refusal, such as a rejected rule file, stops both the preview and the deletion.
    const QString refusal = app.rules().files().deletionRefusal();
    if (!refusal.isEmpty()) {
        context.err << refusal << "\n";
        return kCliFailed;
    }

    // Without --yes this is only a preview: it lists the rows with a deletion mark and the count,
    // and changes nothing on the server.
    if (!yes) {
        const MessageListModel &list = app.mail().list();
        for (int i = 0; i < list.count(); ++i) {
            if (isMarkedForDeletion(list.row(i).mark))
                printRow(context, "would delete", list.row(i));
        }
        context.out << list.markedCount() << " of " << list.count()
                    << " messages would be deleted; nothing was deleted (add --yes to delete them)\n";
        return kCliOk;
    }

    // The command line stands in for the window's confirmation, so the run goes ahead without
    // asking.
    const DeletionRun::Outcome outcome = app.deletionRun().deleteMarked(DeletionRun::Confirmation::Given);
    // The deleted and skipped rows are printed even when the run then reports a failure.
    for (const MessageRow &row : outcome.deleted)
        printRow(context, "deleted", row);
    for (const MessageRow &row : outcome.skipped)
        printRow(context, "skipped", row);
    if (outcome.result == OperationOutcome::Result::Failed) {
        context.err << outcome.message << "\n";
        return kCliFailed;
    }
    // Both totals go to the done text, where a skipped row is one the server no longer held as
    // listed.
    context.out << DeletionRun::doneText(int(outcome.deleted.size()), int(outcome.skipped.size())) << "\n";
    return kCliOk;
}

const CliCommandRegistration registration(
    QStringLiteral("clean"), QStringLiteral("clean [--mailbox N] [--yes]"), runClean,
    QStringLiteral("Checks one mailbox as 'check' does, then deletes the messages the rules marked\n"
                   "(delete or blacklist mark) as the Delete marked msgs button does: each only\n"
                   "when the server still holds that very message, a copy kept in the recycle bin\n"
                   "first (General/KeepDeleted days), the activity log's deletion records and the\n"
                   "deleted-spam counter. Without --yes it deletes nothing and prints what it would.\n"
                   "Prints one line per message, tab-separated:\n"
                   "  deleted|skipped|would delete MARK SIZE SUBJECT SENDER REAL-NAME DATE\n"
                   "(skipped: no longer on the server as listed), then the totals.\n"));

} // namespace

} // namespace tarnwell
