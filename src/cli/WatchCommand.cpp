// tarnwell-cli watch [--once]: the unattended pass of the tray's automatic checking
// on a machine without a desktop.
#include "CliCheckSession.h"

#include "accounts/GeneralOptions.h"
#include "mail/AutomaticChecking.h"
#include "mail/AutomaticPass.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <unistd.h>

namespace tarnwell {

namespace {

// SIGINT and SIGTERM reach the event loop through a pipe, as nothing but a write is
// safe in a signal handler.
int g_stopPipe[2] = {-1, -1};

// Writes one byte to the pipe's write end; the result is discarded because a handler can do
// nothing useful on failure.
void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_stopPipe[1], &byte, 1);
}

// With --once it runs a single pass and returns that pass's result as the exit code. Otherwise it
// checks on a timer until SIGINT or SIGTERM, then returns kCliOk.
int runWatch(CliContext &context, const QStringList &arguments)
{
    // Only the exact list "--once" selects a single pass; any other non-empty list gives usage.
    const bool once = arguments == QStringList{QStringLiteral("--once")};
    if (!once && !arguments.isEmpty())
        return cliUsage(context, QStringLiteral("watch"));

    CliCheckSession session(context);
    ApplicationContext &app = session.app();
    // The application is started, rules loaded and check recording turned on before any pass can
    // run.
    app.start();
    app.rules().load();
    app.recordChecks();
    AutomaticChecking &automatic = app.schedule().automaticChecking();
    AutomaticPass &pass = app.mail().automaticPass();
    // Each handler uses `pass` as its context object, so it ends with the pass. Every line is
    // flushed at once, so a reader of a pipe or log sees progress as it happens.
    QObject::connect(&pass, &AutomaticPass::captionChanged, &pass,
                     [&context](const QString &caption) { context.out << caption << "\n" << Qt::flush; });
    QObject::connect(&pass, &AutomaticPass::safetyStopped, &pass,
                     [&context](const SafetyStop &stop) { context.out << stop.explanation() << "\n" << Qt::flush; });
    QObject::connect(&pass, &AutomaticPass::mailboxFailed, &pass,
                     [&context](int slot, const QString &userName, const QString &message) {
                         context.err << "Mailbox " << slot << " (" << userName << "): " << message << "\n"
                                     << Qt::flush;
                     });

    // Marks the check unattended and resets the countdown to 0, then runs all mailboxes directly.
    // The pass's result becomes the exit code: 0, 1 or 2 as the help text gives.
    if (once) {
        automatic.setUnattendedCheck(true);
        automatic.restartCountdown(0);
        return static_cast<int>(pass.CheckAllMailBoxes());
    }

    // The pipe must exist before the handlers are installed, because the handler writes to its
    // write end.
    if (::pipe(g_stopPipe) != 0) {
        context.err << "Could not watch for the stop signal.\n";
        return kCliFailed;
    }
    QSocketNotifier stopNotifier(g_stopPipe[0], QSocketNotifier::Read);
    bool stopping = false;
    // On a stop byte: drains it, turns automatic checking off, and either lets a running pass end
    // after its current mailbox or quits at once when no pass runs.
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &stopNotifier, [&] {
        char byte = 0;
        [[maybe_unused]] const ssize_t drained = ::read(g_stopPipe[0], &byte, 1);
        stopping = true;
        automatic.setEnabled(false, 0);
        if (pass.isRunning())
            pass.stopAfterCurrentMailbox();
        else
            QCoreApplication::quit();
    });
    // A pass that ends without a stop request keeps the loop watching. After a stop, the end of
    // the pass quits.
    QObject::connect(&pass, &AutomaticPass::passEnded, &pass, [&stopping] {
        if (stopping)
            QCoreApplication::quit();
    });
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    // Checking starts only after the stop handling is in place, using the General settings'
    // interval in minutes.
    automatic.setEnabled(true, app.general().options().minutes);
    context.out << "Watching; the first pass in " << automatic.minutesToNextCheck() << " minute(s).\n" << Qt::flush;
    QCoreApplication::exec();

    // Default handlers are restored before the pipe is closed, so no later signal writes to a
    // closed descriptor.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    ::close(g_stopPipe[0]);
    ::close(g_stopPipe[1]);
    context.out << "Stopped.\n" << Qt::flush;
    return kCliOk;
}

const CliCommandRegistration registration(
    QStringLiteral("watch"), QStringLiteral("watch [--once]"), runWatch,
    QStringLiteral("Checks every enabled mailbox unattended, as automatic checking from the tray\n"
                   "does, every General/Minutes minutes until SIGINT or SIGTERM, which end it after\n"
                   "the mailbox being checked. With General/Kill on, marked messages are deleted;\n"
                   "otherwise the first mailbox with marked messages ends the pass. Where more than\n"
                   "General/SafetyPercent % of a mailbox of at least General/SafetyMinimum messages\n"
                   "is marked, Kill deletes nothing there and that mailbox ends the pass (a safety\n"
                   "stop). Prints each caption, writes the activity log as the window does.\n"
                   "--once runs one pass now and exits 0 when nothing marked waits, 1 when marked\n"
                   "mail waits (a safety stop too), 2 when a mailbox could not be checked.\n"));

} // namespace

} // namespace tarnwell
