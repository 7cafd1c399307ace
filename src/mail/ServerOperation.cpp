/*
 * Runs one server exchange at a time and reports on it. A Claim marks the operation as running for
 * its scope. talk, called under a claim, pauses automatic checking, goes busy and runs the
 * exchange with m_talking set; then it either returns to idle or turns the client's last failure
 * into a message and disconnects. Client signals become status and progress text only while
 * m_talking is set.
 */
#include "ServerOperation.h"

#include "CheckFailureMessage.h"
#include "WindowPresence.h"

#include "platform/UserPrompter.h"
#include "platform/pop3/Pop3Client.h"

namespace tarnwell {

namespace {

// Sets a flag for a scope and clears it on every way out.
class FlagGuard
{
public:
    explicit FlagGuard(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
};

} // namespace

ServerOperation::Claim::Claim(ServerOperation &owner)
{
    // A second claim made while one is running gets no owner: it stays inert, and its destructor
    // leaves the flag alone.
    if (owner.m_running)
        return;
    m_owner = &owner;
    owner.m_running = true;
    // Each new claim starts with failure boxes allowed again.
    owner.m_quiet = false;
}

ServerOperation::Claim::~Claim()
{
    if (m_owner)
        m_owner->m_running = false;
}

ServerOperation::ServerOperation(Pop3Client &client, AutomaticChecking &automatic, UserPrompter &prompter,
                                 QObject *parent)
    : QObject(parent), m_client(client), m_automatic(automatic), m_prompter(prompter)
{
    connect(&client, &Pop3Client::sessionOpened, this, &ServerOperation::opened);
    connect(&client, &Pop3Client::listingStarted, this, [this] {
        if (!m_talking)
            return;
        reportProgress(QStringLiteral("Updating headers ... "), 0, 0);
        reportStatus(QStringLiteral("Updating headers"));
    });
    connect(&client, &Pop3Client::transferStarted, this, [this] {
        if (!m_talking)
            return;
        Q_EMIT progressMessageChanged(QStringLiteral("Transferring data ... "));
        reportStatus(QStringLiteral("Transferring data"));
    });
    // Makes one handler per text, which reports it only during an exchange.
    const auto statusOnly = [this](const QString &text) {
        return [this, text] {
            if (m_talking)
                reportStatus(text);
        };
    };
    connect(&client, &Pop3Client::transferEnded, this, statusOnly(QStringLiteral("Data has been transfered")));
    connect(&client, &Pop3Client::sessionClosing, this, statusOnly(QStringLiteral("Closing connection")));
    connect(&client, &Pop3Client::sessionClosed, this, statusOnly(QStringLiteral("Connection closed")));
    connect(&client, &Pop3Client::canceled, this, &ServerOperation::clientCanceled);
    connect(&client, &Pop3Client::errorOccurred, this, &ServerOperation::clientError);
}

bool ServerOperation::isInteractive() const
{
    return (m_window && m_window->isShown()) || !m_automatic.isUnattendedCheck();
}

QString ServerOperation::talk(const QString &progressTitle, const std::function<bool()> &exchange, FailureBox box)
{
    Q_ASSERT(m_running);
    // No automatic check starts in the middle of this operation.
    const AutomaticChecking::Pause pause = m_automatic.pause();
    goBusy(progressTitle);
    bool worked = false;
    {
        // m_talking covers only the exchange, so signals from the disconnect in failed are not
        // turned into status text.
        FlagGuard talking(m_talking);
        worked = exchange();
    }
    if (worked) {
        returnToIdle();
        return {};
    }
    return failed(box);
}

void ServerOperation::goBusy(const QString &progressTitle)
{
    m_busy = true;
    Q_EMIT busyChanged(true);
    if (isInteractive())
        Q_EMIT progressShown(progressTitle, m_client.server(), m_client.userName());
}

// The same steps whether the exchange worked, failed or was cancelled.
void ServerOperation::returnToIdle()
{
    // Can be reached twice, for example by cancel during the exchange and then by failed; the
    // guard keeps progressHidden and busyChanged(false) to one each.
    if (!m_busy)
        return;
    Q_EMIT progressHidden();
    m_busy = false;
    Q_EMIT busyChanged(false);
}

QString ServerOperation::failed(FailureBox box)
{
    // The message is built from the client's last failure before the connection is closed.
    const QString message = CheckFailureMessage(m_client.lastFailure(), m_client.server(), m_client.userName());
    if (m_client.IsConnected())
        m_client.Disconnect();
    returnToIdle();
    // A box needs all three: the caller asked for it, a user can see it, and endQuietly was not
    // called during this claim.
    if (box == FailureBox::Shown && isInteractive() && !m_quiet)
        m_prompter.error(message);
    return message;
}

void ServerOperation::cancel()
{
    // The client is cancelled even when idle, but the canceled signal, which empties the sink's
    // list, comes only while busy.
    m_client.Cancel();
    if (!m_busy)
        return;
    Q_EMIT canceled();
    returnToIdle();
}

void ServerOperation::endQuietly()
{
    // Only an exchange in progress can be silenced; the flag holds until the next claim resets it.
    if (m_talking)
        m_quiet = true;
}

void ServerOperation::reportStatus(const QString &text)
{
    Q_EMIT statusChanged(text);
}

void ServerOperation::reportProgress(const QString &message, int maximum, int position)
{
    Q_EMIT progressMessageChanged(message);
    Q_EMIT progressBarChanged(maximum, position);
}

void ServerOperation::opened()
{
    if (!m_talking)
        return;
    reportProgress(QStringLiteral("Opening connection ... "), 0, 0);
    reportStatus(QStringLiteral("Opening connection for %1 on %2").arg(m_client.userName(), m_client.server()));
}

void ServerOperation::clientCanceled()
{
    if (m_talking)
        reportStatus(QStringLiteral("Operation has been canceled"));
}

void ServerOperation::clientError(const QString &text)
{
    if (!m_talking)
        return;
    reportStatus(text);
    Q_EMIT errorOccurred(text, m_client.userName(), m_client.server());
}

} // namespace tarnwell
