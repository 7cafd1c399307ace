// tarnwell-cli version [--check [--notes]]: the running version, or the version check
// against the maker's server (TARNWELL_UPDATE_URL or [Update] BaseUrl= in tarnwell.ini).
#include "CliCommand.h"

#include "about/RtfReader.h"
#include "about/UpdateAddress.h"
#include "about/VersionCheck.h"
#include "about/VersionLine.h"
#include "platform/ProgramInfo.h"
#include "platform/UserPrompter.h"

#include <QTextDocument>

namespace tarnwell {

namespace {

// Distinct from a failure, so that scripts can tell "update available" apart.
constexpr int kCliOutOfDate = 3;

// Without --check it prints the version line. With --check it asks the update server and exits 0
// when latest, 3 when out of date, and kCliFailed when the check did not complete.
int runVersion(CliContext &context, const QStringList &arguments)
{
    const bool check = arguments.contains(QLatin1String("--check"));
    const bool notes = arguments.contains(QLatin1String("--notes"));
    // Any argument other than the two flags gives usage, as does --notes without --check. The
    // flags may come in either order.
    for (const QString &argument : arguments)
        if (argument != QLatin1String("--check") && argument != QLatin1String("--notes"))
            return cliUsage(context, QStringLiteral("version"));
    if (!check) {
        if (notes)
            return cliUsage(context, QStringLiteral("version"));
        context.out << versionLine() << "\n";
        return kCliOk;
    }

    VersionCheck versionCheck(UpdateAddress::locate(context.folder));
    // Status texts starting with "Error : " go to the error stream; all other statuses are
    // dropped.
    QObject::connect(&versionCheck, &VersionCheck::statusChanged, [&context](const QString &status) {
        // Progress is left out; only the errors matter to a script.
        if (status.startsWith(QLatin1String("Error : ")))
            context.err << status << "\n";
    });
    const VersionCheck::Result result = versionCheck.run();
    // Only NoConnection reports a message here, through the prompter. NotesFailed and Cancelled
    // exit with failure without a message of their own.
    switch (result.outcome) {
    case VersionCheck::Outcome::NoConnection:
        context.prompter.error(VersionCheck::noConnectionText());
        return kCliFailed;
    case VersionCheck::Outcome::NotesFailed:
    case VersionCheck::Outcome::Cancelled:
        return kCliFailed;
    case VersionCheck::Outcome::Checked:
        break;
    }

    // The notes are read as RTF into a document and printed as plain text before the verdict. A
    // notes read failure is reported, but the exit status still follows the verdict.
    if (notes) {
        QTextDocument document;
        const RtfReader::Result read = RtfReader::read(result.notes, document);
        if (read.ok)
            context.out << document.toPlainText() << "\n";
        else
            context.err << "The release notes could not be read: " << read.error << "\n";
    }
    // Compares the server's version text with the running version. `latest` alone decides between
    // exit 0 and 3.
    const VersionVerdict verdict = VersionVerdict::judge(result.text, programVersion());
    context.out << verdict.message << "\n";
    return verdict.latest ? kCliOk : kCliOutOfDate;
}

const CliCommandRegistration registration(
    QStringLiteral("version"), QStringLiteral("version [--check [--notes]]"), runVersion,
    QStringLiteral("Prints the version line. With --check, asks the update server for the latest version\n"
                   "(TARNWELL_UPDATE_URL, or [Update] BaseUrl= in tarnwell.ini) and prints the verdict;\n"
                   "--notes prints the release notes first, as plain text. Exit status: 0 the latest\n"
                   "version, 3 out of date, 1 the server could not be asked.\n"));

} // namespace

} // namespace tarnwell
