#pragma once

#include <QObject>
#include <QString>

#include <atomic>

namespace tarnwell {

// Walks a folder and all its subfolders for files of one name, in any case. run()
// does the walk on the calling thread (a worker); the signals are emitted there,
// so a window receives them queued on its own thread. Folders that cannot be read
// are skipped and symbolic links to folders are not followed, so a link loop
// cannot trap the walk.
class FileSearch : public QObject
{
    Q_OBJECT
public:
    enum class State { Idle, Running, StopRequested };

    explicit FileSearch(QObject *parent = nullptr);

    // Running from now on, before the worker starts, so that a stop requested
    // before it gets going is not lost.
    void markRunning() { m_state = State::Running; }
    // Walks `folder` for files named `name`; returns the number found.
    int run(const QString &folder, const QString &name);
    // From Running to StopRequested: the walk stops before its next entry.
    void requestStop();
    State state() const { return m_state.load(); }

Q_SIGNALS:
    void begun();
    // The folder of the entries met now; sent once per folder, not per file.
    void folderMet(const QString &folder);
    void fileFound(const QString &path);
    void ended(int found);

private:
    std::atomic<State> m_state{State::Idle};
};

} // namespace tarnwell
