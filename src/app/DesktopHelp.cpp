/*
 * Answers --help, -h and --version before the window starts: nullopt when none of them is present,
 * otherwise the text on standard output and exit code 0.
 */
#include "DesktopHelp.h"

#include "platform/ProgramInfo.h"

#include <QTextStream>

#include <cstdio>

namespace tarnwell {

std::optional<int> answerDesktopHelp(const QStringList &arguments)
{
    // contains matches whole arguments only, so "--help=x" or "-hx" start the program.
    const bool help = arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"));
    const bool version = arguments.contains(QLatin1String("--version"));
    if (!help && !version)
        return std::nullopt;
    QTextStream out(stdout);
    // Help wins when both are given: "--version --help" prints the full help, which opens with the
    // version anyway.
    if (version && !help) {
        out << "tarnwell " << programVersion() << "\n";
        return 0;
    }
    // The text from environmentHelp() sits between the options and the closing pointer to
    // tarnwell-cli.
    out << "Tarnwell " << programVersion()
        << ": checks your POP3 mailboxes before your mail program does, lists every\n"
           "waiting message with a mark from your rules, and deletes the marked ones on the server.\n"
           "\n"
           "Usage: tarnwell [--home DIR] [--demo]\n"
           "\n"
           "Options:\n"
           "  --home DIR   use DIR as the data folder (as TARNWELL_HOME does)\n"
           "  --demo       start on the demo mailbox, served by Tarnwell itself on a free\n"
           "               loopback port, in a fresh temporary data folder (or in the\n"
           "               --home DIR when DIR is new, empty or a demo home already)\n"
           "  --help, -h   this text\n"
           "  --version    the version\n"
           "\n"
        << environmentHelp()
        << "\n"
           "The same checks without a window, for scripts: tarnwell-cli --help\n";
    return 0;
}

} // namespace tarnwell
