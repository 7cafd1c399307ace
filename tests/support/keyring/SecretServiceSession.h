#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tarnwell::test {

// A private session bus with gnome-keyring-daemon on it, its login keyring created
// and unlocked, all in a temporary folder. While it lives, this process (and every
// program it starts) talks to it instead of any desktop keyring. A process can
// reach only one session bus (the libraries keep the first connection), so a test
// program starts one session and shares it among its tests.
class SecretServiceSession
{
public:
    SecretServiceSession();
    ~SecretServiceSession();
    SecretServiceSession(const SecretServiceSession &) = delete;
    SecretServiceSession &operator=(const SecretServiceSession &) = delete;

    // Empty when the session runs; else what went wrong.
    const QString &failure() const { return m_failure; }

    // The secret Tarnwell keeps under this key, asked with secret-tool; empty for none.
    QString lookup(const QString &key) const;
    // How many of Tarnwell's entries the keyring holds.
    int entryCount() const;

private:
    QProcessEnvironment environment() const;
    QString run(const QStringList &arguments) const;

    QTemporaryDir m_dir;
    QString m_busAddress;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_failure;
};

} // namespace tarnwell::test
