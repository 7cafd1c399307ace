/*
 * Keeps one running copy per user and data folder through a local socket named after the folder.
 * claim first tries askRunningCopy, which connects to an existing socket, checks the peer's user
 * and sends the raise line; only when that fails does listen take over the path. The listening
 * copy turns each "raise" from a same-user peer into raiseRequested. On Unix the owner and peer
 * checks use lstat and SO_PEERCRED; elsewhere both accept everything.
 */
#include "SingleInstance.h"

#include "RuntimeFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnwell {

namespace {
const QByteArray kRaise = QByteArrayLiteral("raise\n");
const int kConnectMs = 1000;

#ifdef Q_OS_UNIX
// The socket file is one this user made (not a file or link put there by another).
bool isOwnSocket(const QString &path)
{
    struct stat info{};
    // lstat is used, so a link to a socket fails the type test.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode)
           && info.st_uid == ::geteuid();
}

// The process listening on the other end runs as this user.
bool peerIsThisUser(const QLocalSocket &socket)
{
    struct ucred peer{};
    socklen_t size = sizeof peer;
    // SO_PEERCRED gives the uid of the process on the other end of the connection.
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
           && peer.uid == ::geteuid();
}
#else
bool isOwnSocket(const QString &)
{
    return true;
}

bool peerIsThisUser(const QLocalSocket &)
{
    return true;
}
#endif
} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, const QString &runtimeFolder, QObject *parent)
    : QObject(parent), m_path(socketPath(dataFolder, runtimeFolder))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath(const QString &dataFolder, const QString &runtimeFolder)
{
    const QString folder = runtimeFolder.isEmpty() ? privateRuntimeFolder() : runtimeFolder;
    if (folder.isEmpty())
        return {};
    // The path is made absolute and cleaned before hashing, so "data/../data" and "data" share one
    // socket; the first 16 hex digits of its SHA-1 follow "tarnwell-" in the name.
    const QByteArray data = QDir::cleanPath(QDir(dataFolder).absolutePath()).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex().left(16);
    return folder + QStringLiteral("/tarnwell-") + QString::fromLatin1(digest);
}

bool SingleInstance::claim()
{
    if (m_path.isEmpty())
        return true;
    // A stale socket left by a crashed copy fails to connect, so this copy goes on to listen.
    if (askRunningCopy())
        return false;
    listen();
    return true;
}

bool SingleInstance::askRunningCopy()
{
    if (!QFile::exists(m_path) || !isOwnSocket(m_path))
        return false;
    QLocalSocket probe;
    probe.connectToServer(m_path);
    if (!probe.waitForConnected(kConnectMs))
        return false;
    if (!peerIsThisUser(probe)) {
        probe.abort();
        return false;
    }
    probe.write(kRaise);
    probe.waitForBytesWritten(kConnectMs);
    probe.disconnectFromServer();
    return true;
}

void SingleInstance::listen()
{
    // Whatever is left at the path belongs to no running copy of ours: a copy that
    // crashed, or something of another user's.
    QLocalServer::removeServer(m_path);
    m_server = new QLocalServer(this);
    // UserAccessOption limits the socket file to this user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(m_path);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            if (!peerIsThisUser(*peer)) {
                peer->abort();
                peer->deleteLater();
                continue;
            }
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                // Each chunk read is searched on its own; it only needs to contain "raise"
                // somewhere.
                if (peer->readAll().contains("raise"))
                    Q_EMIT raiseRequested();
            });
            // Peers are deleted when they disconnect, which is how a probe normally ends.
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        }
    });
}

} // namespace tarnwell
