/*
 * Searches a folder tree on the caller's thread for files of one name, compared without regard to
 * case, and reports progress through signals. The atomic state is the only thing shared with other
 * threads: markRunning or run moves it to Running, requestStop moves it to StopRequested, and
 * run's loop checks it before each entry.
 */
#include "FileSearch.h"

#include <QDirIterator>
#include <QFileInfo>

namespace tarnwell {

FileSearch::FileSearch(QObject *parent) : QObject(parent) {}

void FileSearch::requestStop()
{
    State running = State::Running;
    m_state.compare_exchange_strong(running, State::StopRequested);
}

int FileSearch::run(const QString &folder, const QString &name)
{
    State idle = State::Idle;
    // The change happens only from Idle. After markRunning the state is already Running and stays
    // so, and a stop requested in between leaves StopRequested, so the loop below never starts.
    m_state.compare_exchange_strong(idle, State::Running);
    Q_EMIT begun();
    int found = 0;
    QString lastFolder;
    // Without FollowSymlinks the iterator does not descend into linked folders.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (m_state.load() == State::Running && it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Real folders are only descended into. A link to a folder is kept, and its own name is
        // compared like a file's.
        if (info.isDir() && !info.isSymLink())
            continue;
        if (info.path() != lastFolder) {
            lastFolder = info.path();
            Q_EMIT folderMet(lastFolder);
        }
        if (info.fileName().compare(name, Qt::CaseInsensitive) == 0) {
            ++found;
            Q_EMIT fileFound(info.filePath());
        }
    }
    Q_EMIT ended(found);
    // The state goes back to Idle whether the walk ended or was stopped, so the same object can
    // run again.
    m_state = State::Idle;
    return found;
}

} // namespace tarnwell
