/*
 * Builds a deterministic folder tree for file-search tests and returns its root, the number of
 * file entries created, and the sorted paths of the planted "thunderbird" files. Every entry is
 * counted only when it was actually created.
 */
#include "FileTree.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace tarnwell::test {

FileTree FileTree::make(const QString &root, int folders, int filesEach)
{
    FileTree tree;
    tree.root = root;
    const QStringList spellings{"thunderbird", "THUNDERBIRD", "ThunderBird"};
    for (int f = 0; f < folders; ++f) {
        // The folder f goes under group f%10, so for f=13 the path is root/group-3/folder-13. Each
        // group folder therefore collects every tenth folder.
        const QString folder = QStringLiteral("%1/group-%2/folder-%3").arg(root).arg(f % 10).arg(f);
        QDir().mkpath(folder);
        for (int n = 0; n < filesEach; ++n) {
            QFile file(QStringLiteral("%1/file-%2.txt").arg(folder).arg(n));
            if (file.open(QIODevice::WriteOnly))
                ++tree.files;
        }
        // With 30 folders the divisor is 11, so folders 1, 12 and 23 get the three spellings in
        // turn. Fewer folders can plant fewer than three.
        if (f % (folders / 3 + 1) == 1 && tree.thunderbirds.size() < spellings.size()) {
            const QString path = folder + QLatin1Char('/') + spellings.at(tree.thunderbirds.size());
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) {
                ++tree.files;
                tree.thunderbirds << path;
            }
        }
    }
    // A file whose name only contains the sought one is not it.
    QFile near(root + QStringLiteral("/thunderbird.old"));
    if (near.open(QIODevice::WriteOnly))
        ++tree.files;
    const QString loop = root + QStringLiteral("/group-0/folder-0/back-to-top");
    // The link points back at root, which makes a cycle. It assumes folder 0 exists, that is,
    // folders is at least 1.
    if (::symlink(QFile::encodeName(root).constData(), QFile::encodeName(loop).constData()) == 0)
        ++tree.files; // the link is met as an entry, not walked into
    tree.thunderbirds.sort();
    return tree;
}

} // namespace tarnwell::test
