// tarnwell-cli check [--mailbox N]: the check run of the Check e-mail button,
// without a window: one line per listed message, then the totals.
#include "CliCheckSession.h"
#include "CliField.h"

namespace tarnwell {

namespace {

int runCheck(CliContext &context, const QStringList &arguments)
{
    QStringList rest = arguments;
    std::optional<int> mailbox;
    if (!CliCheckSession::takeMailboxOption(rest, mailbox) || !rest.isEmpty())
        return cliUsage(context, QStringLiteral("check"));

    // Like the window, the check saves the rule tables with their new hit counts.
    CliCheckSession session(context);
    const CheckRun::Outcome outcome = session.check(mailbox, CliCheckSession::RuleFiles::Save);
    if (outcome.result != CheckRun::Outcome::Result::Done) {
        context.err << outcome.message << "\n";
        return kCliFailed;
    }

    const MessageListModel &list = session.app().mail().list();
    for (int i = 0; i < list.count(); ++i) {
        const MessageRow &row = list.row(i);
        context.out << i << '\t' << row.mark << '\t' << row.size << '\t' << cliField(row.subject) << '\t'
                    << cliField(row.sender) << '\t' << cliField(row.realName) << '\t' << cliField(row.date) << "\n";
    }
    context.out << session.status() << "\n";
    // The rows stand, but with a rule file rejected nothing may act on their marks.
    return session.app().rules().files().anyRejected() ? kCliFailed : kCliOk;
}

const CliCommandRegistration
    registration(QStringLiteral("check"), QStringLiteral("check [--mailbox N]"), runCheck,
                 QStringLiteral("Checks one mailbox as the Check e-mail button does: lists every waiting\n"
                                "message, judges it by the rules and saves the rules' new hit counts. Without\n"
                                "--mailbox it checks the preferred mailbox (config get Server/Which).\n"
                                "Prints one line per message, tab-separated:\n"
                                "  INDEX MARK SIZE SUBJECT SENDER REAL-NAME DATE\n"
                                "then \"Message Total: N Number Marked: M\". MARK: -1 none, 0 delete, 1 question,\n"
                                "2 blacklist (deleted like 0), 3..14 accepted by the white list.\n"
                                "Exits 1 after the lines when a rule file is corrupt: deleting is refused then.\n"));

} // namespace

} // namespace tarnwell
