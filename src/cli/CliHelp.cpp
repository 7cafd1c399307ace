/*
 * Answers help and version requests before any command runs. answerHelpRequest looks at the first
 * argument for --version, --help, -h or help; otherwise it scans the rest of a known command's
 * arguments for a help flag. General help joins the fixed texts with every command's synopsis and
 * the environment help. Command help shows one synopsis, that command's help text and the exit
 * codes. Each answer flushes standard output and returns kCliOk; a help request for an unknown
 * command, or for more than one command, prints the usage on standard error instead.
 */
#include "CliHelp.h"

#include "CliCommand.h"

#include "platform/ProgramInfo.h"

#include <algorithm>

namespace tarnwell {

namespace {

const QString kAbout = QStringLiteral(
    "tarnwell-cli: Tarnwell's junk-mail filter without a window. It lists the mail waiting\n"
    "in a POP3 mailbox and judges it by the rules the desktop program uses.\n");

const QString kOptions = QStringLiteral(
    "Options:\n"
    "  --home DIR        use DIR as the data folder (as TARNWELL_HOME does)\n"
    "  --demo            run on the demo mailbox, served by Tarnwell itself on a free\n"
    "                    loopback port: in a fresh temporary data folder, or in the\n"
    "                    --home DIR when DIR is new, empty or a demo home already\n"
    "  --help, -h, help  this text; COMMAND --help or help COMMAND: one command\n"
    "  --version         the version\n");

const QString kOutput = QStringLiteral(
    "Output of check (headers prints the same without MARK), one line per message,\n"
    "tab-separated, in the server's order:\n"
    "  INDEX    0 for the first message (server message number INDEX+1)\n"
    "  MARK     -1 no mark\n"
    "            0 delete mark: the rules judge it spam\n"
    "            1 question mark: possibly spam, not deleted\n"
    "            2 blacklist mark: the sender is on the known-spammer list (known.lst);\n"
    "              deleted like 0\n"
    "            3..14 friend image: accepted by a white-list row (3 unless it chose one)\n"
    "  SIZE     the message's size in bytes\n"
    "  SUBJECT, SENDER (the address), REAL NAME, DATE as the main window lists them\n"
    "Tabs and line breaks inside a value print as spaces, control characters as U+FFFD.\n"
    "check ends with the totals line \"Message Total: N Number Marked: M\".\n");

const QString kServers = QStringLiteral(
    "Server forms (mailbox set --server):\n"
    "  host, host:port      encrypted connection required: STLS on port 110 (the\n"
    "                       default), TLS from the first byte on port 995; fails when\n"
    "                       the server offers neither\n"
    "  pop3://host[:port]   plain text, not encrypted: the password is sent in clear\n"
    "  pop3s://host[:port]  TLS from the first byte, port 995 unless given\n"
    "  An IPv6 address is written in brackets: [::1]:110.\n");

const QString kExit = QStringLiteral(
    "Exit status: 0 done; 1 failed (the reason on standard error); 2 wrong arguments\n"
    "(the usage on standard error).\n");

void printHelp(QTextStream &out)
{
    out << kAbout << "\nUsage:\n";
    printSynopsis(out);
    // Sections print in a fixed order: about, synopsis, options, output format, server forms,
    // environment, exit status.
    out << "\n" << kOptions << "\n" << kOutput << "\n" << kServers << "\n" << environmentHelp() << "\n" << kExit;
}

void printCommandHelp(QTextStream &out, const CliCommand &command)
{
    out << "Usage:\n";
    printSynopsis(out, command.name);
    // Commands registered without help text show only their synopsis and the exit codes.
    if (!command.help.isEmpty())
        out << "\n" << command.help;
    out << "\n" << kExit << "Run tarnwell-cli --help for the data folder, the server forms and the output.\n";
}

bool asksForHelp(const QString &argument)
{
    // The bare word help is not included, so it counts as a help request only as the first
    // argument, never among a command's own arguments.
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

int answered(QTextStream &out)
{
    out.flush();
    return kCliOk;
}

} // namespace

std::optional<int> answerHelpRequest(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.isEmpty())
        return std::nullopt;
    const QString &first = arguments.first();
    // --version followed by anything else is not answered here; it falls through to the command
    // lookup, finds no command named --version, and returns nullopt.
    if (first == QLatin1String("--version") && arguments.size() == 1) {
        out << "tarnwell-cli " << programVersion() << "\n";
        return answered(out);
    }
    if (asksForHelp(first) || first == QLatin1String("help")) {
        if (arguments.size() == 1) {
            printHelp(out);
            return answered(out);
        }
        // "help config" finds the command; "help config get" (three arguments) or "help nosuch"
        // gets a null command and so the usage, with exit code 2.
        const CliCommand *command = arguments.size() == 2 ? cliCommand(arguments.at(1)) : nullptr;
        if (!command)
            return cliUsage(err);
        printCommandHelp(out, *command);
        return answered(out);
    }
    const CliCommand *command = cliCommand(first);
    // A --help or -h in any position after a known command name makes this a help request, so
    // "mailbox set 2 -h" prints the mailbox help and does not run anything.
    if (command && std::any_of(arguments.begin() + 1, arguments.end(), asksForHelp)) {
        printCommandHelp(out, *command);
        return answered(out);
    }
    // An unknown first word also returns nullopt; the caller decides how to report it.
    return std::nullopt;
}

} // namespace tarnwell
