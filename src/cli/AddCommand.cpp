// tarnwell-cli add domain|country|exception|message ... INDEX...: the quick-add
// commands of the list's menu without a window.
#include "CliCheckSession.h"
#include "CliCommand.h"

#include "mail/marks/QuickAdd.h"

namespace tarnwell {

namespace {

// The parsed command line: which quick-add to run, an optional mailbox, the message choices, and
// the message indexes.
struct AddRequest
{
    QString kind;
    std::optional<int> mailbox;
    // Only "message" changes this, through its --no-* flags; the other kinds leave it at its
    // defaults.
    MarkForDeletionChoice choice;
    QList<int> rows;
};

bool parse(const QStringList &arguments, AddRequest &request)
{
    QStringList rest = arguments;
    if (rest.isEmpty())
        return false;
    // The kind must come first; "add 3 domain" fails, because "3" is not a kind.
    request.kind = rest.takeFirst();
    static const QStringList kinds = {QStringLiteral("domain"), QStringLiteral("country"),
                                      QStringLiteral("exception"), QStringLiteral("message")};
    if (!kinds.contains(request.kind))
        return false;
    // The mailbox option is taken out before the loop, so every word left is a flag or an index.
    if (!CliCheckSession::takeMailboxOption(rest, request.mailbox))
        return false;
    for (const QString &argument : rest) {
        const bool forMessage = request.kind == QLatin1String("message");
        if (forMessage && argument == QLatin1String("--no-subject")) {
            request.choice.subject = false;
        } else if (forMessage && argument == QLatin1String("--no-sender")) {
            request.choice.from = false;
        } else if (forMessage && argument == QLatin1String("--no-name")) {
            request.choice.names = false;
        } else {
            bool ok = false;
            const int row = argument.toInt(&ok);
            if (!ok || row < 0)
                return false;
            request.rows.append(row);
        }
    }
    // At least one index is required.
    return !request.rows.isEmpty();
}

int runAdd(CliContext &context, const QStringList &arguments)
{
    AddRequest request;
    if (!parse(arguments, request))
        return cliUsage(context, QStringLiteral("add"));

    CliCheckSession session(context);
    // Saves the rule tables with their new hit counts, as check does, before any rule is added.
    const CheckRun::Outcome outcome = session.check(request.mailbox, CliCheckSession::RuleFiles::Save);
    if (outcome.result != CheckRun::Outcome::Result::Done) {
        context.err << outcome.message << "\n";
        return kCliFailed;
    }
    ApplicationContext &app = session.app();
    const MessageListModel &list = app.mail().list();
    // Every index is checked before any rule is added, so one bad index adds nothing. With 3
    // messages listed, index 3 fails and the valid range is 0 to 2.
    for (int row : request.rows) {
        if (row >= list.count()) {
            context.err << "There is no message " << row << ": the mailbox holds " << list.count()
                        << " message(s), from 0.\n";
            return kCliFailed;
        }
    }

    RuleTables &tables = app.rules().ruleTables();
    int added = 0;
    if (request.kind == QLatin1String("domain"))
        added = QuickAdd::addSenderDomains(tables, list, request.rows);
    else if (request.kind == QLatin1String("country"))
        added = QuickAdd::addCountries(tables, list, request.rows);
    else if (request.kind == QLatin1String("exception"))
        added = QuickAdd::addExceptions(tables, list, request.rows);
    else
        added = QuickAdd::addDialogRows(tables, request.choice, QuickAdd::dialogRows(list, request.rows));
    // Saved even when added is 0.
    app.rules().save();
    context.out << added << " rule(s) added\n";
    return kCliOk;
}

// Built at namespace scope, it hands the command's name, usage, handler and help to
// CliCommandRegistration.
const CliCommandRegistration registration(
    QStringLiteral("add"),
    QStringLiteral("add domain|country|exception [--mailbox N] INDEX...\n"
                   "add message [--mailbox N] [--no-subject] [--no-sender] [--no-name] INDEX..."),
    runAdd,
    QStringLiteral("Lists the mailbox as check does, then turns messages INDEX... (from 0) into\n"
                   "rules as the list's menu does, and saves the rule tables:\n"
                   "  domain     a sender rule: Domain name Equals the sender's domain\n"
                   "  country    a sender rule: Domain name Ends with the country (.uk); none for .com\n"
                   "  exception  a white-list row: E-mail address Equals the sender\n"
                   "  message    on top, per message: a subject rule (Contains the subject without\n"
                   "             Re:/Fwd:), an E-mail address rule and a Real name rule, hit count 1;\n"
                   "             --no-subject, --no-sender, --no-name leave one kind out\n"
                   "Prints how many rules were added.\n"));

} // namespace

} // namespace tarnwell
