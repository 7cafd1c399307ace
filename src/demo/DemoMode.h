#pragma once

#include "demo/server/DemoServerThread.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tarnwell {

class DataFolder;
class SettingsStore;
class UserPrompter;

// "--demo": the program runs on the demo mailbox, served by its own POP3 server on
// a free loopback port, in a demo home: a fresh temporary folder (removed at the
// end), or the folder given with --home when it is new, empty or a demo home
// already (then it is kept, and so is what the demo did in it).
class DemoMode
{
public:
    static constexpr const char *kCaption = "Tarnwell (demo mailbox)";

    // Removes "--demo" from the arguments; true when it was there.
    static bool takeDemoOption(QStringList &arguments);

    DemoMode() = default;
    ~DemoMode();

    // The home to use: `explicitHome`, or a new temporary folder when empty. Empty,
    // with the reason in `error`, when there is none to use.
    QString chooseHome(const QString &explicitHome, QString &error);

    // In the prepared data folder: sets the demo home up when it is new, starts the
    // server and points mailbox 1 at it.
    bool start(const DataFolder &folder, SettingsStore &settings, UserPrompter &prompter, QString &error);

    quint16 port() const { return m_server.port(); }

private:
    std::unique_ptr<QTemporaryDir> m_temporary;
    DemoServerThread m_server;
};

} // namespace tarnwell
