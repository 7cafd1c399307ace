#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace tarnwell {

// Tells when any of the data files may have changed on disk: written in place,
// replaced by a rename (as editors and our own atomic saves do), created or
// deleted. The folder is watched as well as the files, since a file replaced by a
// rename is a new file that a watch on the old one never sees. A burst of events
// (an editor writing in pieces) gives one signal once it has settled.
class RuleFileWatcher : public QObject
{
    Q_OBJECT
public:
    RuleFileWatcher(const QString &folder, const QStringList &paths, QObject *parent = nullptr);

Q_SIGNALS:
    void filesMayHaveChanged();

private:
    void somethingChanged();
    void watchExistingFiles();

    QStringList m_paths;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

} // namespace tarnwell
