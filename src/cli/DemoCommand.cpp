// tarnwell-cli demo reset: the demo mailbox with all its messages again.
#include "CliCommand.h"

#include "demo/DemoHome.h"
#include "platform/DataFolder.h"

namespace tarnwell {

namespace {

// Only the single argument reset is accepted.
int runDemo(CliContext &context, const QStringList &arguments)
{
    if (arguments != QStringList{QStringLiteral("reset")})
        return cliUsage(context, QStringLiteral("demo"));
    // resetMailbox runs only in a folder that DemoHome recognises as a demo home, so an ordinary
    // data folder's mail is left alone.
    if (!DemoHome::isDemoHome(context.folder)) {
        context.err << context.folder.path() << " is not a demo home (start with --demo)\n";
        return kCliFailed;
    }
    const DemoHome home(context.folder);
    // A failed rewrite exits 1 and names the demo's mail directory.
    if (!home.resetMailbox()) {
        context.err << "Cannot write the demo mailbox in " << home.maildir() << "\n";
        return kCliFailed;
    }
    context.out << "The demo mailbox holds all its messages again.\n";
    return kCliOk;
}

const CliCommandRegistration registration(
    QStringLiteral("demo"), QStringLiteral("demo reset"), runDemo,
    QStringLiteral("Puts every message of the demo mailbox back, as on the demo's first start. Only in\n"
                   "a demo home: tarnwell-cli --demo --home DIR demo reset.\n"));

} // namespace

} // namespace tarnwell
