/*
 * Sets owner-only permissions on a data folder and on each regular file directly inside it, and
 * reports whether every change succeeded.
 */
#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarnwell {

bool PrivateFiles::tighten(const QString &folder)
{
    bool ok = QFile::setPermissions(folder, kFolder);
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile())
            continue;
        // ok comes last so that one failure does not short-circuit the remaining files.
        ok = QFile::setPermissions(entry.filePath(), kFile) && ok;
    }
    return ok;
}

} // namespace tarnwell
