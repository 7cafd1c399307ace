/*
 * Finds the installed mail program and writes it as a command line. It tries a Windows registry
 * source first on Windows, then the desktop's default mailto: handler, then the first known mail
 * program on PATH. The handler comes from xdg-mime or, where that is absent, from the
 * mimeapps.list files. Its desktop entry's Exec is split and re-joined with quoting so that
 * mailProgramCommand can split it again.
 */
#include "MailProgramDetection.h"

#include "DesktopEntry.h"
#include "DesktopExec.h"
#include "KeyFile.h"
#include "KnownMailPrograms.h"
#include "XdgFolders.h"
#ifdef Q_OS_WIN
#include "WindowsMailSources.h"
#endif

#include <QProcess>
#include <QStandardPaths>

namespace tarnwell {

namespace {

const QString kMailtoType = QStringLiteral("x-scheme-handler/mailto");
// xdg-mime is a shell script; a desktop tool it calls may hang on a broken session.
constexpr int kXdgMimeWaitMs = 5000;

QString askXdgMime(const QString &xdgMime)
{
    QProcess process;
    // Input comes from the null device, so a script that reads input cannot wait on it.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), kMailtoType});
    // A run past the wait is killed and reaped, and it counts as no answer.
    if (!process.waitForFinished(kXdgMimeWaitMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    // Only the first line of at most 4096 bytes of output is taken as the entry id.
    return QString::fromUtf8(process.readAllStandardOutput().left(4096)).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// The first entry of the mailto line of [Default Applications] that is installed.
QString readMimeAppsList(const QString &path)
{
    const std::optional<KeyFile> list = KeyFile::read(path);
    if (!list)
        return {};
    const QString ids = list->value(QStringLiteral("Default Applications"), kMailtoType);
    // The value is a ";"-separated list in order of preference; empty items are skipped.
    for (const QString &id : ids.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!findDesktopEntry(id.trimmed()).isEmpty())
            return id.trimmed();
    return {};
}

QString readMimeAppsLists()
{
    // Configuration folders, the user's first, are tried before application folders; the first
    // file naming an installed handler decides.
    for (const QString &folder : xdgConfigFolders() + applicationFolders())
        if (const QString id = readMimeAppsList(folder + QStringLiteral("/mimeapps.list")); !id.isEmpty())
            return id;
    return {};
}

QString quotedWord(const QString &word)
{
    static const QString plain =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+=:,@");
    // An empty word is quoted as "" so that it still counts as a word.
    bool needsQuotes = word.isEmpty();
    for (const QChar c : word)
        needsQuotes = needsQuotes || !plain.contains(c);
    if (!needsQuotes)
        return word;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : word) {
        // Inside the double quotes these four characters are escaped with a backslash, and a
        // percent sign is doubled, so 50% off becomes "50%% off".
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            quoted += QLatin1Char('\\');
        // A percent sign would read as a field code.
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

} // namespace

QString joinCommandLine(const QStringList &words)
{
    QStringList quoted;
    for (const QString &word : words)
        quoted << quotedWord(word);
    return quoted.join(QLatin1Char(' '));
}

QString defaultMailtoHandler()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // When xdg-mime exists its answer is final; a failed or empty query does not fall back to
    // mimeapps.list.
    return xdgMime.isEmpty() ? readMimeAppsLists() : askXdgMime(xdgMime);
}

QString detectMailProgram()
{
#ifdef Q_OS_WIN
    if (const QString path = windowsMailPath(); !path.isEmpty())
        return path;
#endif
    if (const QString entry = findDesktopEntry(defaultMailtoHandler()); !entry.isEmpty()) {
        if (const auto exec = desktopEntryExec(entry)) {
            const QStringList words = splitDesktopExec(*exec);
            // An Exec that splits into nothing, or into an empty program, falls through to the
            // PATH search.
            if (!words.isEmpty() && !words.first().isEmpty())
                return joinCommandLine(words);
        }
    }
    for (const KnownMailProgram &program : knownMailPrograms())
        if (const QString path = QStandardPaths::findExecutable(program.executable); !path.isEmpty())
            return path;
    return {};
}

} // namespace tarnwell
