/*
 * Turns each signal of a Pop3Client into a text line, such as "headerListed 3" or "errorOccurred "
 * followed by the text, and appends the lines in order to m_events. Each received message is also
 * kept with its index in m_saved. A test can register an action for an exact line with onEvent,
 * and record() runs it right after that line is logged. This lets a test act at a chosen point
 * inside a session.
 */
#include "Pop3EventRecorder.h"

#include "platform/pop3/Pop3Client.h"

namespace tarnwell::test {

Pop3EventRecorder::Pop3EventRecorder(Pop3Client &client)
{
    // These build slots that log the bare name, or for indexed signals the name, a space and the
    // index.
    const auto plain = [this](const char *name) { return [this, name] { record(QString::fromLatin1(name)); }; };
    const auto indexed = [this](const char *name) {
        return [this, name](int i) { record(QString::fromLatin1(name) + QLatin1Char(' ') + QString::number(i)); };
    };
    connect(&client, &Pop3Client::sessionOpened, this, plain("sessionOpened"));
    connect(&client, &Pop3Client::listingStarted, this, plain("listingStarted"));
    connect(&client, &Pop3Client::headerListed, this, indexed("headerListed"));
    connect(&client, &Pop3Client::listingEnded, this, plain("listingEnded"));
    connect(&client, &Pop3Client::transferStarted, this, plain("transferStarted"));
    connect(&client, &Pop3Client::retrievalStarted, this, indexed("retrievalStarted"));
    connect(&client, &Pop3Client::retrievalEnded, this, indexed("retrievalEnded"));
    connect(&client, &Pop3Client::messageReceived, this, [this](int i, const QByteArray &message) {
        m_saved.append({i, message});
        record(QStringLiteral("messageReceived ") + QString::number(i));
    });
    connect(&client, &Pop3Client::deletionSent, this, indexed("deletionSent"));
    connect(&client, &Pop3Client::messageSkipped, this, indexed("messageSkipped"));
    connect(&client, &Pop3Client::transferEnded, this, plain("transferEnded"));
    connect(&client, &Pop3Client::sessionClosing, this, plain("sessionClosing"));
    connect(&client, &Pop3Client::sessionClosed, this, plain("sessionClosed"));
    connect(&client, &Pop3Client::canceled, this, plain("canceled"));
    connect(&client, &Pop3Client::errorOccurred, this,
            [this](const QString &text) { record(QStringLiteral("errorOccurred ") + text); });
}

void Pop3EventRecorder::onEvent(const QString &line, std::function<void()> action)
{
    m_actions.append({line, std::move(action)});
}

// Only the first action matching the line runs. It is taken out of the list before it runs, so it
// fires once, and a second action for the same line waits for the next such event. The action runs
// inside the client's signal, before the client goes on.
void Pop3EventRecorder::record(const QString &line)
{
    m_events.append(line);
    for (qsizetype i = 0; i < m_actions.size(); ++i) {
        if (m_actions.at(i).first == line) {
            const auto action = m_actions.takeAt(i).second;
            action();
            return;
        }
    }
}

} // namespace tarnwell::test
