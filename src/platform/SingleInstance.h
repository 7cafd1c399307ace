#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace tarnwell {

// One running copy per user and per data folder. The first copy listens on a local
// socket in the user's private runtime folder; a later copy asks it to raise its
// window and then ends. Only a copy run by the same user counts: a socket that
// another user listens on is never taken for a running copy.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // runtimeFolder holds the socket; empty means the user's private runtime folder.
    explicit SingleInstance(const QString &dataFolder, const QString &runtimeFolder = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the running instance. False when another copy
    // answered: it has been asked to raise itself and this copy should end. Without a
    // private folder for the socket the program runs without the rule (true).
    bool claim();

    // The socket's path for this data folder; empty without a private runtime folder.
    static QString socketPath(const QString &dataFolder, const QString &runtimeFolder = {});

Q_SIGNALS:
    // Another copy was started and asked this one to come forward.
    void raiseRequested();

private:
    bool askRunningCopy();
    void listen();

    QString m_path;
    QLocalServer *m_server = nullptr;
};

} // namespace tarnwell
