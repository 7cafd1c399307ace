/*
 * Watches the data folder and the given rule files, then emits filesMayHaveChanged once 200 ms
 * pass with no further event. Each event restarts the single-shot timer, so a burst of changes
 * gives one signal.
 */
#include "RuleFileWatcher.h"

#include <QFileInfo>

namespace tarnwell {

namespace {
constexpr int kSettleMs = 200;
} // namespace

RuleFileWatcher::RuleFileWatcher(const QString &folder, const QStringList &paths, QObject *parent)
    : QObject(parent), m_paths(paths)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &RuleFileWatcher::filesMayHaveChanged);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &RuleFileWatcher::somethingChanged);
    // Watching the folder catches files created after construction, which the file watch alone
    // could not see.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &RuleFileWatcher::somethingChanged);
    m_watcher.addPath(folder);
    watchExistingFiles();
}

void RuleFileWatcher::somethingChanged()
{
    // A replaced or deleted file can drop out of the watch list, so every event re-adds the listed
    // files that exist.
    watchExistingFiles();
    m_settle.start();
}

void RuleFileWatcher::watchExistingFiles()
{
    const QStringList watched = m_watcher.files();
    for (const QString &path : m_paths) {
        // Paths that do not exist yet are skipped and picked up on a later folder event.
        if (!watched.contains(path) && QFileInfo::exists(path))
            m_watcher.addPath(path);
    }
}

} // namespace tarnwell
