/*
 * Mounts a 512 KiB tmpfs over a fresh temporary folder so a test can meet a full disk. fill()
 * appends to one filler file until writes stop taking bytes, release() deletes that file to give
 * the space back, and the destructor detaches the mount. If mounting fails, the object stays
 * unmounted and failure() holds the reason.
 */
#include "SmallDisk.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace tarnwell::test {

namespace {

const QString kFiller = QStringLiteral("/filler");

} // namespace

SmallDisk::SmallDisk()
{
    const QByteArray where = QFile::encodeName(m_dir.path());
    // The size option caps the disk at 512 KiB, so fill() has little to write, and mode=0700 keeps
    // the mount to its owner.
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=512k,mode=0700") != 0) {
        m_failure = QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // The destructor body runs before m_dir is destroyed, so the mount is detached before
    // QTemporaryDir removes the folder; MNT_DETACH lets this succeed even if a file on it is still
    // open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill()
{
    QFile filler(m_dir.path() + kFiller);
    // Unbuffered sends each write straight to the file, so a short count means the disk is full
    // now rather than at some later flush.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    // The last partial block, byte by byte.
    while (filler.write("f", 1) == 1) {
    }
}

void SmallDisk::release()
{
    QFile::remove(m_dir.path() + kFiller);
}

} // namespace tarnwell::test
