#pragma once

#include <QByteArray>
#include <QString>

namespace tarnwell {

class DataFolder;
class SettingsStore;
class UserPrompter;

// A data folder set up for the demo: the demo mailbox's maildir, the starter rule
// set, the blacklist, a log with a few weeks of history, and mailbox 1 pointing at
// the demo server. The maildir is what marks a folder as a demo home.
class DemoHome
{
public:
    static constexpr const char *kUserName = "demo";
    static constexpr const char *kPassword = "demo";
    static constexpr const char *kMaildir = "demo-mailbox";
    static constexpr const char *kLogFile = "logfile.txt";

    explicit DemoHome(const DataFolder &folder) : m_folder(folder) {}

    static bool isDemoHome(const DataFolder &folder);
    QString maildir() const;

    // Writes everything but the mailbox's port. False, with the reason in `error`,
    // when a file cannot be written.
    bool create(SettingsStore &settings, UserPrompter &prompter, QString &error) const;
    // The demo mailbox with all its messages again, as on the first start.
    bool resetMailbox() const;
    // Mailbox 1 ("demo") at the demo server's port on 127.0.0.1, the only one checked.
    bool pointMailboxAt(quint16 port, SettingsStore &settings, UserPrompter &prompter) const;

private:
    const DataFolder &m_folder;
};

} // namespace tarnwell
