/*
 * Resolves folders under share beside the program's bin folder; cleanPath removes the "..", so
 * /usr/bin gives /usr/share/tarnwell.
 */
#include "InstalledFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace tarnwell {

QString installedFolder(const QString &relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + relative);
}

QString installedDataFolder()
{
    return installedFolder(QStringLiteral("tarnwell"));
}

QString installedGuideFolder()
{
    return installedFolder(QStringLiteral("doc/tarnwell/guide"));
}

} // namespace tarnwell
