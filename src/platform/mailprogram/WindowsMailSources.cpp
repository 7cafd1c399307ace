/*
 * Reads the Windows registry and Eudora's settings file for the mail program's path and for a POP3
 * server and mailbox name. Every registry read goes through registryValue, so a missing key or
 * value comes back as an empty string. The Check functions only overwrite the caller's strings
 * with what they find, so the caller's values stay where nothing is found.
 */
#include "WindowsMailSources.h"

#include "platform/JoinPath.h"

#include <QFileInfo>
#include <QSettings>

namespace tarnwell {

namespace {

const QString kMachine = QStringLiteral("HKEY_LOCAL_MACHINE\\");
const QString kUser = QStringLiteral("HKEY_CURRENT_USER\\");
const QString kEudoraPath = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Eudora.exe");
const QString kMailCommand = QStringLiteral("SOFTWARE\\Classes\\mailto\\shell\\open\\command");

QString registryValue(const QString &key, const QString &name)
{
    // QSettings opens the full key path as a registry key, and an absent value converts to an
    // empty string.
    QSettings settings(key, QSettings::NativeFormat);
    return settings.value(name).toString();
}

QString outlookPath(const QString &officeVersion)
{
    const QString folder = registryValue(
        kMachine + QStringLiteral("SOFTWARE\\Microsoft\\Office\\%1\\Outlook\\InstallRoot").arg(officeVersion),
        QStringLiteral("Path"));
    if (folder.isEmpty())
        return {};
    const QString path = JoinPath(folder, QStringLiteral("outlook.exe"));
    // Only an installation whose outlook.exe exists counts.
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace

QString trimMailCommand(const QString &command)
{
    const QString upper = command.toUpper();
    // A command that goes through RUNDLL32 is kept whole except for its last three characters.
    if (upper.contains(QLatin1String("RUNDLL32")))
        return command.left(command.size() - 3);
    QString result = command;
    const qsizetype exe = upper.indexOf(QLatin1String("EXE"));
    // The cut keeps "EXE" and one character after it, such as a closing quote, so
    // "C:\Mail\mail.exe" /m %1 becomes "C:\Mail\mail.exe".
    if (exe >= 0)
        result = command.left(exe + 4);
    // Only this exact spelling of the variable is replaced.
    result.replace(QStringLiteral("%ProgramFiles%"), QStringLiteral("c:\\program files\\"));
    return result;
}

QString windowsMailPath()
{
    const QString eudora = registryValue(kMachine + kEudoraPath, QStringLiteral("Path"));
    if (!eudora.isEmpty() && QFileInfo(eudora).isFile())
        return eudora;
    // Office 9.0 is tried before 10.0.
    for (const QString version : {QStringLiteral("9.0"), QStringLiteral("10.0")})
        if (const QString outlook = outlookPath(version); !outlook.isEmpty())
            return outlook;
    // The name "." reads the key's default value, which is the mailto open command.
    return trimMailCommand(registryValue(kMachine + kMailCommand, QStringLiteral(".")));
}

void CheckWin98(QString &server, QString &mailbox)
{
    const QString key = kUser + QStringLiteral("Software\\Microsoft\\Internet Account Manager\\Accounts\\00000001");
    const QString found = registryValue(key, QStringLiteral("POP3 Server"));
    // Nothing changes without a POP3 server; once one is found, the mailbox is set too, even to
    // empty.
    if (found.isEmpty())
        return;
    server = found;
    mailbox = registryValue(key, QStringLiteral("POP3 User Name"));
}

void CheckEudora(QString &server, QString &mailbox)
{
    QString file = registryValue(kMachine + kEudoraPath, QStringLiteral("Path"));
    if (file.isEmpty()) {
        QString command = registryValue(kMachine + kMailCommand, QStringLiteral("."));
        // The command is cut before " /m", so C:\Eudora\Eudora.exe /m %1 leaves
        // C:\Eudora\Eudora.exe, which becomes C:\Eudora\Eudora.ini.
        if (const qsizetype cut = command.indexOf(QLatin1String(" /m")); cut >= 0)
            command.truncate(cut);
        if (command.isEmpty())
            return;
        const qsizetype dot = command.lastIndexOf(QLatin1Char('.'));
        const qsizetype slash = command.lastIndexOf(QLatin1Char('\\'));
        // The extension is replaced only when the last dot comes after the last backslash;
        // otherwise ".ini" is appended to the whole command.
        file = (dot > slash ? command.left(dot) : command) + QStringLiteral(".ini");
    }
    if (!QFileInfo(file).isFile())
        return;
    QSettings ini(file, QSettings::IniFormat);
    const QString account = ini.value(QStringLiteral("Settings/POPAccount")).toString();
    if (account.isEmpty())
        return;
    // The account is split at the first "@", so "user@host" gives mailbox "user" and server
    // "host". Without "@", only the server is set and the mailbox is left alone.
    const qsizetype at = account.indexOf(QLatin1Char('@'));
    if (at < 0) {
        server = account;
        return;
    }
    mailbox = account.left(at);
    server = account.mid(at + 1);
}

void CheckNetscape(QString &server, QString &mailbox)
{
    const QString name = registryValue(kUser + QStringLiteral("SOFTWARE\\Netscape\\Netscape Navigator\\Mail"),
                                       QStringLiteral("POP Name"));
    if (name.isEmpty())
        return;
    // The mailbox is taken as soon as the name exists; the server is replaced only when the
    // services key names one.
    mailbox = name;
    const QString found = registryValue(kUser + QStringLiteral("SOFTWARE\\Netscape\\Netscape Navigator\\Services"),
                                        QStringLiteral("POP_Server"));
    if (!found.isEmpty())
        server = found;
}

} // namespace tarnwell
