/*
 * Turns the mail program setting into a program and its arguments. A whole path to an existing
 * file is tried first, else the setting is split as a desktop Exec line, and "-mail" is appended
 * for old Netscape mailers.
 */
#include "MailProgramCommand.h"

#include "DesktopExec.h"

#include <QFileInfo>

namespace tarnwell {

namespace {

QString withoutEnclosingQuotes(const QString &text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

} // namespace

QStringList mailProgramParameters(const QString &setting)
{
    const QString lower = setting.toLower();
    // Case does not matter: "C:\NETSCAPE\NETSCAPE.EXE" gets {"-mail"}, while "netscape -mail" gets
    // nothing more.
    if ((lower.contains(QLatin1String("netscape")) || lower.contains(QLatin1String("netscp6"))) &&
        !lower.contains(QLatin1String("-mail")))
        return {QStringLiteral("-mail")};
    return {};
}

std::optional<MailProgramCommand> mailProgramCommand(const QString &setting)
{
    MailProgramCommand command;
    const QString whole = withoutEnclosingQuotes(setting.trimmed());
    // This is checked before splitting so that an unquoted path with spaces, such as C:\Program
    // Files\Mail\mail.exe, stays one program.
    if (!whole.isEmpty() && QFileInfo(whole).isFile()) {
        command.program = whole;
    } else {
        QStringList words = splitDesktopExec(setting);
        if (words.isEmpty() || words.first().isEmpty())
            return std::nullopt;
        command.program = words.takeFirst();
        command.arguments = words;
    }
    // The parameters are computed from the setting as written, in both branches.
    command.arguments += mailProgramParameters(setting);
    return command;
}

} // namespace tarnwell
