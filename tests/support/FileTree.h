#pragma once

#include <QString>
#include <QStringList>

namespace tarnwell::test {

// A generated folder tree for the file search: `folders` folders of `filesEach`
// files each ("file-N.txt"), two levels deep, with "thunderbird" planted in three
// places in three spellings of case, and a symbolic link from a deep folder back
// to the top (a loop for a walk that follows links).
struct FileTree
{
    static FileTree make(const QString &root, int folders, int filesEach);

    QString root;
    int files = 0;            // every file, the planted ones included
    QStringList thunderbirds; // the planted files' paths, sorted
};

} // namespace tarnwell::test
