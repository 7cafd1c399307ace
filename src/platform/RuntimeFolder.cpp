/*
 * Finds or makes a per-user folder for local sockets. On Unix, ownership classifies a path with
 * lstat, so a symbolic link counts as NotAFolder rather than as its target, and isPrivateFolder
 * and privateRuntimeFolder both build on it. Elsewhere the checks fall back to plain existence and
 * the temporary folder.
 */
#include "RuntimeFolder.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnwell {

#ifdef Q_OS_UNIX

namespace {

enum class Ownership { Missing, NotAFolder, Others, Ours };

Ownership ownership(const QByteArray &path, struct stat *info)
{
    if (::lstat(path.constData(), info) != 0)
        return Ownership::Missing;
    if (!S_ISDIR(info->st_mode))
        return Ownership::NotAFolder;
    // Compared with the effective uid, the identity under which the process creates files.
    return info->st_uid == ::geteuid() ? Ownership::Ours : Ownership::Others;
}

} // namespace

bool isPrivateFolder(const QString &path)
{
    struct stat info{};
    // 077 masks the group and other bits; any of them set makes the folder not private.
    return ownership(QFile::encodeName(path), &info) == Ownership::Ours && (info.st_mode & 077) == 0;
}

QString privateRuntimeFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!fromEnvironment.isEmpty() && isPrivateFolder(fromEnvironment))
        return QDir::cleanPath(fromEnvironment);

    const QString own = QDir::tempPath() + QStringLiteral("/tarnwell-") + QString::number(::geteuid());
    const QByteArray path = QFile::encodeName(own);
    ::mkdir(path.constData(), 0700);
    // mkdir's result is not checked, since an existing folder also makes it fail; the ownership
    // test decides instead.
    struct stat info{};
    // A missing path, a link, a plain file or another user's folder all give an empty result.
    if (ownership(path, &info) != Ownership::Ours)
        return {};
    // Ours but opened up, by hand or by an old version: close it again.
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return {};
    return own;
}

#else

bool isPrivateFolder(const QString &path)
{
    return QDir(path).exists();
}

QString privateRuntimeFolder()
{
    return QDir::tempPath();
}

#endif

} // namespace tarnwell
