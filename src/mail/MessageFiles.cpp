/*
 * Names downloaded message files by list row and deletes the ones that rows 0 to 100 left behind.
 */
#include "MessageFiles.h"

#include "platform/JoinPath.h"

#include <QFile>

namespace tarnwell::MessageFiles {

namespace {
constexpr int kLastLeftover = 100;
}

QString fileName(int row)
{
    return QStringLiteral("msg_") + QString::number(row) + QStringLiteral(".eml");
}

void removeLeftovers(const QString &messageDirectory)
{
    // The bound is inclusive, so 101 names are tried; files of higher rows stay.
    for (int n = 0; n <= kLastLeftover; ++n) {
        const QString path = JoinPath(messageDirectory, fileName(n));
        if (QFile::exists(path))
            QFile::remove(path);
    }
}

} // namespace tarnwell::MessageFiles
