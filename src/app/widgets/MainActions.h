#pragma once

#include <QObject>
#include <QSet>

class QAction;

namespace tarnwell {

// The main window's commands, one QAction each, shared by its button, its key, the
// list's right-click menu and the tray menu. Whether a command is enabled or shown
// is decided in update() and nowhere else. A command whose feature is not built yet
// stays disabled until its owner connects to `triggered` and calls provide().
class MainActions : public QObject
{
    Q_OBJECT
public:
    // What the commands depend on.
    struct State
    {
        // A server operation runs (a check, a deletion).
        bool busy = false;
        int rows = 0;
        int selectedRows = 0;
        // Exit hides the window to the tray instead of ending the program.
        bool trayMode = false;
    };

    explicit MainActions(QObject *parent = nullptr);

    // The button row and their keys.
    QAction *check() const { return m_check; }
    QAction *settings() const { return m_settings; }
    // Exit, Hide in tray mode, Cancel while busy.
    QAction *exit() const { return m_exit; }
    QAction *mark() const { return m_mark; }
    QAction *deleteMarked() const { return m_delete; }
    QAction *autoMark() const { return m_autoMark; }
    QAction *resetMarks() const { return m_resetMarks; }
    QAction *launch() const { return m_launch; }
    // The Settings & Stats panel.
    QAction *generalSettings() const { return m_general; }
    QAction *spamSettings() const { return m_spam; }
    QAction *stats() const { return m_stats; }
    QAction *about() const { return m_about; }
    QAction *smashIt() const { return m_smashIt; }
    QAction *help() const { return m_help; }
    // The kept copies of deleted messages.
    QAction *recycleBin() const { return m_recycleBin; }
    // The list's right-click menu.
    QAction *whyMarked() const { return m_whyMarked; }
    QAction *addSenderDomains() const { return m_addSenderDomains; }
    QAction *addMessages() const { return m_addMessages; }
    QAction *addCountry() const { return m_addCountry; }
    QAction *addExceptions() const { return m_addExceptions; }
    QAction *viewHeaders() const { return m_viewHeaders; }
    QAction *viewBody() const { return m_viewBody; }

    // The feature behind `action` has arrived: from now on update() enables it.
    void provide(QAction *action);
    bool isProvided(const QAction *action) const { return !m_notYetThere.contains(action); }

    void update(const State &state);
    const State &state() const { return m_state; }

private:
    QAction *add(const QString &name, const QString &caption);

    State m_state;
    QSet<const QAction *> m_notYetThere;
    QAction *m_check = nullptr;
    QAction *m_settings = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_mark = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_autoMark = nullptr;
    QAction *m_resetMarks = nullptr;
    QAction *m_launch = nullptr;
    QAction *m_general = nullptr;
    QAction *m_spam = nullptr;
    QAction *m_stats = nullptr;
    QAction *m_about = nullptr;
    QAction *m_smashIt = nullptr;
    QAction *m_help = nullptr;
    QAction *m_recycleBin = nullptr;
    QAction *m_whyMarked = nullptr;
    QAction *m_addSenderDomains = nullptr;
    QAction *m_addMessages = nullptr;
    QAction *m_addCountry = nullptr;
    QAction *m_addExceptions = nullptr;
    QAction *m_viewHeaders = nullptr;
    QAction *m_viewBody = nullptr;
};

} // namespace tarnwell
