/*
 * Sets up and runs the demo. takeDemoOption strips the flag, and chooseHome picks a home folder or
 * refuses one. start then prepares the demo home, starts the POP3 server thread and writes the
 * server's port into the mailbox settings. A temporary home lasts as long as the DemoMode object.
 */
#include "DemoMode.h"

#include "DemoHome.h"

#include "platform/DataFolder.h"

#include <QDir>

namespace tarnwell {

DemoMode::~DemoMode()
{
    // The server lets go of the maildir before the temporary folder goes.
    m_server.stop();
}

bool DemoMode::takeDemoOption(QStringList &arguments)
{
    // Like --home, anywhere after the program's name.
    bool found = false;
    // Walking backwards means remove() never shifts the indices still to visit. Index 0, the
    // program's name, is never looked at, and every occurrence of the flag is removed.
    for (qsizetype i = arguments.size() - 1; i >= 1; --i) {
        if (arguments.at(i) == QLatin1String("--demo")) {
            arguments.remove(i);
            found = true;
        }
    }
    return found;
}

QString DemoMode::chooseHome(const QString &explicitHome, QString &error)
{
    // The demo's password stays out of the user's keyring.
    qputenv("TARNWELL_KEYRING", "none");
    if (explicitHome.isEmpty()) {
        // QTemporaryDir replaces XXXXXX with random characters and removes the folder when
        // m_temporary is destroyed.
        m_temporary = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarnwell-demo-XXXXXX"));
        if (!m_temporary->isValid()) {
            error = QStringLiteral("Cannot create a folder for the demo: %1").arg(m_temporary->errorString());
            return {};
        }
        return m_temporary->path();
    }
    const QDir dir(explicitHome);
    // Hidden entries count, so a folder that holds only dot files is not taken as unused.
    const bool unused = !dir.exists() || dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (!unused && !DemoHome::isDemoHome(DataFolder::locate(explicitHome))) {
        // Never the user's own settings and rules.
        error = QStringLiteral("%1 holds settings that are not the demo's: give --demo a new or empty folder")
                    .arg(explicitHome);
        return {};
    }
    return explicitHome;
}

bool DemoMode::start(const DataFolder &folder, SettingsStore &settings, UserPrompter &prompter, QString &error)
{
    const DemoHome home(folder);
    // An existing demo home is reused as it is, keeping its rules and log; only a new one is
    // created.
    if (!DemoHome::isDemoHome(folder) && !home.create(settings, prompter, error))
        return false;
    if (!m_server.start(home.maildir(), DemoHome::kUserName, DemoHome::kPassword)) {
        error = QStringLiteral("The demo mail server cannot start: %1").arg(m_server.errorString());
        return false;
    }
    // This comes after the server starts, since the port is only known once it listens.
    if (!home.pointMailboxAt(m_server.port(), settings, prompter)) {
        error = QStringLiteral("Cannot write the demo mailbox's settings");
        return false;
    }
    return true;
}

} // namespace tarnwell
