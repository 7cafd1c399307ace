#pragma once

#include "mail/AutomaticChecking.h"

#include <QObject>
#include <QString>

#include <functional>

namespace tarnwell {

class Pop3Client;
class UserPrompter;
class WindowPresence;

// Runs one operation against the POP3 server at a time (a check, a deletion, a
// message download): a second start while one runs is ignored. While it talks to
// the server it is busy (the window's buttons, Exit as Cancel, the progress dialog,
// the tray menu follow busyChanged), holds a pause of automatic checking and reports
// the client's events; a cancel ends the busy state at once; it returns to idle on
// every way out and words the failure for the user.
class ServerOperation : public QObject
{
    Q_OBJECT
public:
    // Held by one operation from its start to its end, questions included.
    class [[nodiscard]] Claim
    {
    public:
        explicit Claim(ServerOperation &owner);
        Claim(const Claim &) = delete;
        Claim &operator=(const Claim &) = delete;
        ~Claim();
        // False when another operation holds the claim: this start is ignored.
        explicit operator bool() const { return m_owner != nullptr; }

    private:
        ServerOperation *m_owner = nullptr;
    };

    ServerOperation(Pop3Client &client, AutomaticChecking &automatic, UserPrompter &prompter,
                    QObject *parent = nullptr);

    // The window, once it exists; without one nobody is looking.
    void setWindow(const WindowPresence *window) { m_window = window; }
    // The window is visible or no timer-driven operation runs: only then are
    // dialogs and message boxes shown.
    bool isInteractive() const;

    Claim claim() { return Claim(*this); }
    // From a claim's start to its end.
    bool isRunning() const { return m_running; }
    // While talking to the server; a cancel ends it at once.
    bool isBusy() const { return m_busy; }

    // Whether a failure is put before an interactive user in a message box; the
    // deletion run tells of its failures only in the status bar and the log.
    enum class FailureBox { Shown, None };

    // Talks to the server through `exchange`, which returns false on failure: busy
    // meanwhile with the progress dialog titled `progressTitle` for an interactive
    // user. Returns the failure's message, shown to an interactive user after the
    // return to idle (unless FailureBox::None), or a null string when the exchange
    // worked.
    QString talk(const QString &progressTitle, const std::function<bool()> &exchange,
                 FailureBox box = FailureBox::Shown);

    // Exit-as-Cancel and the progress dialog's "Click to cancel".
    void cancel();
    // The program is ending: an exchange still running fails without a message box.
    void endQuietly();

    // What the operation's own steps report while they run.
    void reportStatus(const QString &text);
    void reportProgress(const QString &message, int maximum, int position);

Q_SIGNALS:
    void busyChanged(bool busy);
    // Status panel 2.
    void statusChanged(const QString &text);
    // The progress dialog; shown only to an interactive user.
    void progressShown(const QString &title, const QString &server, const QString &userName);
    void progressMessageChanged(const QString &text);
    // A maximum of 0 hides the bar.
    void progressBarChanged(int maximum, int position);
    void progressHidden();
    // An error the client met while talking to the server (the activity log's error line).
    void errorOccurred(const QString &text, const QString &userName, const QString &server);
    // The user cancelled a busy operation: what it gathered is dropped before the
    // return to idle that follows at once.
    void canceled();

private:
    void goBusy(const QString &progressTitle);
    void returnToIdle();
    QString failed(FailureBox box);

    void opened();
    void clientCanceled();
    void clientError(const QString &text);

    Pop3Client &m_client;
    AutomaticChecking &m_automatic;
    UserPrompter &m_prompter;
    const WindowPresence *m_window = nullptr;
    bool m_running = false;
    bool m_busy = false;
    bool m_talking = false;
    bool m_quiet = false;
};

} // namespace tarnwell
