// tarnwell-cli mailprogram detect: the mail program the General settings would fill in.
#include "CliCommand.h"

#include "accounts/MailProgram.h"

namespace tarnwell {

namespace {

// Accepts only detect. Prints the path GetMailPath finds.
int runMailProgram(CliContext &context, const QStringList &arguments)
{
    if (arguments != QStringList{QStringLiteral("detect")})
        return cliUsage(context, QStringLiteral("mailprogram"));
    // An empty result prints nothing but still exits 0: finding no mail program is not treated as
    // an error.
    if (const QString path = GetMailPath(); !path.isEmpty())
        context.out << path << "\n";
    return kCliOk;
}

const CliCommandRegistration
    registration(QStringLiteral("mailprogram"), QStringLiteral("mailprogram detect"), runMailProgram,
                 QStringLiteral("Prints the mail program that the General settings fill in when theirs is empty:\n"
                                "the desktop's default handler of mailto: links (xdg-mime), as its desktop\n"
                                "entry's command line without field codes, else the first of thunderbird,\n"
                                "evolution, kmail, claws-mail, geary, sylpheed and mutt found on PATH. Prints\n"
                                "nothing when there is none. Store a choice with config set General/Mailer.\n"));

} // namespace

} // namespace tarnwell
