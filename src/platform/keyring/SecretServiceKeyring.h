#pragma once

#include "platform/keyring/Keyring.h"

#include <optional>

namespace QKeychain {
class Job;
}

namespace tarnwell {

// Secrets in the desktop keyring through QtKeychain. Each call waits for the
// keyring's answer in a local event loop, so the window stays responsive while an
// unlock prompt is open.
class SecretServiceKeyring : public Keyring
{
public:
    explicit SecretServiceKeyring(QString service);

    bool isAvailable() override;
    Answer read(const QString &key) override;
    Answer write(const QString &key, const QString &secret) override;
    Answer remove(const QString &key) override;

private:
    Answer run(QKeychain::Job &job);

    QString m_service;
    std::optional<bool> m_available;
};

// Where no keyring can be reached: every call answers Unavailable.
class NoKeyring : public Keyring
{
public:
    bool isAvailable() override { return false; }
    Answer read(const QString &) override { return {}; }
    Answer write(const QString &, const QString &) override { return {}; }
    Answer remove(const QString &) override { return {}; }
};

} // namespace tarnwell
