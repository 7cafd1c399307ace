/*
 * Builds the XDG base folder lists. The user's folder comes from its variable or a default under
 * the home folder, followed by the system folders from their variable or defaults.
 */
#include "XdgFolders.h"

#include <QDir>

namespace tarnwell {

namespace {

QStringList folders(const char *homeVariable, const QString &homeDefault, const char *dirsVariable,
                    const QString &dirsDefault)
{
    QString home = qEnvironmentVariable(homeVariable);
    // An empty variable counts as unset, as it does for the system list below.
    if (home.isEmpty())
        home = QDir::homePath() + homeDefault;
    QString dirs = qEnvironmentVariable(dirsVariable);
    if (dirs.isEmpty())
        dirs = dirsDefault;
    // With both variables unset and the home at /home/a, the config list is /home/a/.config then
    // /etc/xdg. Empty items of a list such as "a::b" are skipped.
    return QStringList{home} + dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

} // namespace

QStringList xdgDataFolders()
{
    return folders("XDG_DATA_HOME", QStringLiteral("/.local/share"), "XDG_DATA_DIRS",
                   QStringLiteral("/usr/local/share:/usr/share"));
}

QStringList xdgConfigFolders()
{
    return folders("XDG_CONFIG_HOME", QStringLiteral("/.config"), "XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
}

} // namespace tarnwell
