#pragma once

#include <QByteArray>
#include <QFile>

namespace tarnwell {

// A memory figure of this process from /proc/self/status ("VmRSS:", "VmHWM:"), in
// MiB; -1 when it cannot be read.
inline double memoryMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A /proc file has no size: read it whole rather than testing for its end.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

} // namespace tarnwell
