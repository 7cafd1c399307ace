#include "SecretServiceKeyring.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace tarnwell {

namespace {

// A keyring that neither answers nor shows a prompt within this time is taken as
// absent, so an unattended check cannot hang on it.
constexpr int kAnswerTimeoutMs = 120 * 1000;

// Read for availability: a key that is never written.
const QString kProbeKey = QStringLiteral("tarnwell keyring probe");

} // namespace

SecretServiceKeyring::SecretServiceKeyring(QString service) : m_service(std::move(service)) {}

Keyring::Answer SecretServiceKeyring::run(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kAnswerTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec();

    Answer answer;
    if (!finished) {
        answer.error = QStringLiteral("The keyring did not answer.");
        return answer;
    }
    switch (job.error()) {
    case QKeychain::NoError:
        answer.outcome = Outcome::Done;
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(&job))
            answer.secret = read->textData();
        break;
    case QKeychain::EntryNotFound:
        answer.outcome = Outcome::NotFound;
        break;
    default:
        answer.error = job.errorString();
        break;
    }
    return answer;
}

bool SecretServiceKeyring::isAvailable()
{
    if (!m_available) {
        QKeychain::ReadPasswordJob probe(m_service);
        probe.setKey(kProbeKey);
        const Outcome outcome = run(probe).outcome;
        m_available = outcome == Outcome::Done || outcome == Outcome::NotFound;
    }
    return *m_available;
}

Keyring::Answer SecretServiceKeyring::read(const QString &key)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    return run(job);
}

Keyring::Answer SecretServiceKeyring::write(const QString &key, const QString &secret)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(secret);
    return run(job);
}

Keyring::Answer SecretServiceKeyring::remove(const QString &key)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    return run(job);
}

namespace {

// Without a session bus there is no keyring to ask, and asking would only start a
// search for one (D-Bus autolaunch) on a headless machine.
bool hasSessionBus()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

std::unique_ptr<Keyring> openUserKeyring()
{
    if (qgetenv("TARNWELL_KEYRING") == "none" || !hasSessionBus())
        return std::make_unique<NoKeyring>();
    return std::make_unique<SecretServiceKeyring>(QStringLiteral("Tarnwell"));
}

} // namespace tarnwell
