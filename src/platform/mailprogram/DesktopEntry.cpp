/*
 * Reads desktop entry files and finds them by id. desktopEntryExec() reads the Exec key through
 * KeyFile and resolves the file's own escapes. findDesktopEntry() tries the id, and forms of it
 * with dashes turned into subfolders, in each applications folder.
 */
#include "DesktopEntry.h"

#include "KeyFile.h"
#include "XdgFolders.h"

#include <QFileInfo>
#include <QStringList>

namespace tarnwell {

namespace {

QString unescapeValue(const QString &value)
{
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            result += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's':
            result += QLatin1Char(' ');
            break;
        case 'n':
            result += QLatin1Char('\n');
            break;
        case 't':
            result += QLatin1Char('\t');
            break;
        case 'r':
            result += QLatin1Char('\r');
            break;
        // "\\\\" becomes one backslash.
        case '\\':
            result += c;
            break;
        // Escapes such as \" or \$ keep their backslash, because the Exec split resolves them
        // later.
        default:
            // The Exec quoting escapes (\" \$ ...) stay for the Exec split.
            result += c;
            result += next;
            break;
        }
    }
    return result;
}

} // namespace

std::optional<QString> desktopEntryExec(const QString &path)
{
    const std::optional<KeyFile> entry = KeyFile::read(path);
    if (!entry)
        return std::nullopt;
    const QString exec = unescapeValue(entry->value(QStringLiteral("Desktop Entry"), QStringLiteral("Exec")));
    // A missing group or key gives an empty value, which counts as no Exec.
    if (exec.isEmpty())
        return std::nullopt;
    return exec;
}

QStringList applicationFolders()
{
    QStringList folders;
    for (const QString &folder : xdgDataFolders())
        folders << folder + QStringLiteral("/applications");
    return folders;
}

QString findDesktopEntry(const QString &id)
{
    // Ids with a slash, or without the ".desktop" ending, are refused before any file is looked
    // at.
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || !id.endsWith(QLatin1String(".desktop")))
        return {};
    // "a-b-c.desktop" may be a-b-c.desktop, a/b-c.desktop, a-b/c.desktop or a/b/c.desktop.
    QStringList candidates{id};
    const QList<qsizetype> dashes = [&id] {
        QList<qsizetype> at;
        for (qsizetype i = 0; i < id.size(); ++i)
            if (id.at(i) == QLatin1Char('-'))
                at << i;
        return at;
    }();
    // With at most 8 dashes there are at most 256 candidates: the id itself plus 255 masks. An id
    // with more dashes is tried only as it is.
    if (dashes.size() <= 8) {
        // Each set bit of the mask turns one dash into a slash. For "kde4-kmail.desktop", mask 1
        // gives "kde4/kmail.desktop".
        for (quint32 mask = 1; mask < (1u << dashes.size()); ++mask) {
            QString candidate = id;
            for (qsizetype bit = 0; bit < dashes.size(); ++bit)
                if (mask & (1u << bit))
                    candidate[dashes.at(bit)] = QLatin1Char('/');
            candidates << candidate;
        }
    }
    // Folders are the outer loop, so the first folder that has any candidate wins. Within a
    // folder, the id as written is tried first.
    for (const QString &folder : applicationFolders())
        for (const QString &candidate : candidates) {
            const QString path = folder + QLatin1Char('/') + candidate;
            if (QFileInfo(path).isFile())
                return path;
        }
    return {};
}

} // namespace tarnwell
