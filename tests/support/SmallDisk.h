#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tarnwell::test {

// A folder on a tiny tmpfs of its own, which fill() makes full: the disk-full case
// as the program meets it. Mounting needs root (as in CI); failure() says why not.
class SmallDisk
{
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    const QString &failure() const { return m_failure; }
    QString path() const { return m_dir.path(); }

    // Takes every free byte; release() gives them back.
    void fill();
    void release();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_failure;
};

} // namespace tarnwell::test
