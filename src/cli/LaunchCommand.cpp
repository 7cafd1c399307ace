// tarnwell-cli launch: starts the mail program of the General settings.
#include "CliCommand.h"

#include "accounts/GeneralOptionFields.h"
#include "accounts/GeneralOptions.h"
#include "mail/MailProgramLaunch.h"
#include "platform/UserPrompter.h"

namespace tarnwell {

namespace {

// Takes no arguments. Reads the General settings and starts the program in their mailer value.
int runLaunch(CliContext &context, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return cliUsage(context, QStringLiteral("launch"));
    GeneralOptions options;
    ReadGeneralSettings(options, context.settings);
    const MailProgramLaunch::Outcome outcome = MailProgramLaunch::start(options.mailer);
    // Any outcome other than Started is reported through the prompter, whose messages go to
    // standard error, with the matching message text, and the command exits 1.
    if (outcome != MailProgramLaunch::Outcome::Started) {
        context.prompter.error(MailProgramLaunch::message(outcome));
        return kCliFailed;
    }
    return kCliOk;
}

const CliCommandRegistration
    registration(QStringLiteral("launch"), QStringLiteral("launch"), runLaunch,
                 QStringLiteral("Starts the mail program of the General settings (config get General/Mailer), as the\n"
                                "\"Launch e-mail program\" button does, and returns at once. The setting is the\n"
                                "program's path, or a command line as a desktop entry's Exec holds it (%u and the\n"
                                "other field codes are dropped). Exits 1 when no mail program is set or it could\n"
                                "not be started.\n"));

} // namespace

} // namespace tarnwell
