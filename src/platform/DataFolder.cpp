/*
 * Chooses the per-user data folder, fills it from the shipped files and opens the settings store
 * that goes with it. A folder chosen by option or environment variable is isolated, so its
 * settings live in a file inside it instead of in the user's store.
 */
#include "DataFolder.h"

#include "InstalledFiles.h"
#include "JoinPath.h"
#include "PrivateFiles.h"
#include "SettingsStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarnwell {

namespace {
const char kHomeVariable[] = "TARNWELL_HOME";
const QString kSeedFolder = QStringLiteral(":/seed");
const QString kIsolatedSettingsFile = QStringLiteral("tarnwell-settings.conf");
} // namespace

DataFolder DataFolder::locate(const QString &explicitHome)
{
    if (!explicitHome.isEmpty())
        return DataFolder(QDir(explicitHome).absolutePath(), true);
    const QString fromEnvironment = qEnvironmentVariable(kHomeVariable);
    if (!fromEnvironment.isEmpty())
        return DataFolder(QDir(fromEnvironment).absolutePath(), true);
    // Without either, the folder is tarnwell under the generic data location, and it is not
    // isolated.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return DataFolder(base + QStringLiteral("/tarnwell"), false);
}

QString DataFolder::file(const QString &name) const
{
    return JoinPath(QDir::toNativeSeparators(m_path), name);
}

QString DataFolder::shippedFiles()
{
    const QString installed = installedDataFolder();
    return QFileInfo(installed).isDir() ? installed : kSeedFolder;
}

bool DataFolder::prepare(const QString &shipped) const
{
    // Existing files are never overwritten, so a user's edited rules survive a restart; a copy
    // that fails is skipped, and the rest are still copied.
    if (!QDir().mkpath(m_path))
        return false;
    QDirIterator it(shipped, QDir::Files);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = file(it.fileName());
        if (QFile::exists(target))
            continue;
        if (QFile::copy(source, target))
            QFile::setPermissions(target, PrivateFiles::kFile);
    }
    // Folders and files made before, by an older version or by hand, are closed too.
    // A folder that stays open (not ours to change) does not keep the program from running.
    PrivateFiles::tighten(m_path);
    return true;
}

std::unique_ptr<SettingsStore> DataFolder::openSettings() const
{
    if (m_isolated)
        return SettingsStore::openFile(file(kIsolatedSettingsFile));
    return SettingsStore::openUserStore();
}

QString DataFolder::takeHomeOption(QStringList &arguments)
{
    QString home;
    // Index 0 is the program name and is skipped. Every occurrence is removed and the last one
    // wins: "prog --home /x -v" returns "/x" and leaves "prog -v". A trailing "--home" with no
    // value stays in the list.
    for (qsizetype i = 1; i < arguments.size();) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--home") && i + 1 < arguments.size()) {
            home = arguments.at(i + 1);
            arguments.remove(i, 2);
        } else if (arg.startsWith(QLatin1String("--home="))) {
            home = arg.mid(7);
            arguments.remove(i);
        } else {
            ++i;
        }
    }
    return home;
}

} // namespace tarnwell
