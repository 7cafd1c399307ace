/*
 * Builds a throwaway session in a temporary folder. It writes a session bus configuration, starts
 * dbus-daemon on a socket in the folder and reads its address, then starts gnome-keyring-daemon on
 * that bus with the login password on its stdin. It polls with "secret-tool store" until a secret
 * is accepted, and only after that sets DBUS_SESSION_BUS_ADDRESS for this process. environment()
 * gives every child the same HOME, XDG folders and bus, so lookup() and entryCount() reach the
 * same keyring. A failed step records m_failure and ends the constructor there.
 */
#include "SecretServiceSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace tarnwell::test {

namespace {

// The limit for each process start, each wait and each secret-tool run.
constexpr int kStartMs = 20000;

} // namespace

SecretServiceSession::SecretServiceSession()
{
    const QString path = m_dir.path();
    QDir(path).mkpath(QStringLiteral("run"));
    // The folder is restricted to its owner, as the XDG rules require of XDG_RUNTIME_DIR, which
    // environment() points here.
    QFile::setPermissions(path + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A bus that starts no services on demand: the one keyring daemon below, with
    // its unlocked login keyring, must be the Secret Service, not one started by a
    // request that came first.
    QFile config(path + QStringLiteral("/bus.conf"));
    if (!config.open(QIODevice::WriteOnly)) {
        m_failure = QStringLiteral("cannot write the bus configuration");
        return;
    }
    // The bus listens on the socket "bus" in the folder, authenticates by user id, and lets any
    // client own any name and send to any destination.
    config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                 " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                 "<busconfig><type>session</type><listen>unix:path="
                 + QFile::encodeName(path)
                 + "/bus</listen><auth>EXTERNAL</auth>"
                   "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    config.close();
    // m_busAddress is still empty here, so environment() gives the bus process no bus address of
    // its own.
    m_bus.setProcessEnvironment(environment());
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1")});
    // --print-address=1 writes the address to standard output; waiting for readyRead makes the
    // first line available for readLine().
    if (!m_bus.waitForStarted(kStartMs) || !m_bus.waitForReadyRead(kStartMs)) {
        m_failure = QStringLiteral("dbus-daemon did not start: ") + m_bus.errorString();
        return;
    }
    m_busAddress = QString::fromUtf8(m_bus.readLine().trimmed());

    // m_busAddress is set by now, so the keyring daemon joins the private bus;
    // --components=secrets starts only its Secret Service part.
    m_keyring.setProcessEnvironment(environment());
    m_keyring.setProcessChannelMode(QProcess::MergedChannels);
    m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                    {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!m_keyring.waitForStarted(kStartMs)) {
        m_failure = QStringLiteral("gnome-keyring-daemon did not start: ") + m_keyring.errorString();
        return;
    }
    // The login keyring's password; the daemon creates the keyring unlocked with it.
    m_keyring.write("test-password");
    m_keyring.waitForBytesWritten(kStartMs);
    // Closing stdin ends the password.
    m_keyring.closeWriteChannel();

    // Ready once the login keyring takes a secret.
    const QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired()) {
        QProcess probe;
        probe.setProcessEnvironment(environment());
        // "secret-tool store" reads the secret from stdin, so "ready" is stored under the
        // attribute probe=1; a normal exit with code 0 means the keyring took it.
        probe.start(QStringLiteral("secret-tool"), {QStringLiteral("store"), QStringLiteral("--label=probe"),
                                                    QStringLiteral("probe"), QStringLiteral("1")});
        probe.write("ready");
        probe.closeWriteChannel();
        if (probe.waitForFinished(kStartMs) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            break;
        QThread::msleep(100);
    }
    if (deadline.hasExpired())
        m_failure = QStringLiteral("the Secret Service did not answer");

    // Set after probing, even if probing timed out; children get the same address through
    // environment().
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress.toUtf8());
}

SecretServiceSession::~SecretServiceSession()
{
    // The keyring daemon is stopped before the bus it is on. Each process is asked to terminate
    // and killed if it is still running 5 s later.
    for (QProcess *process : {&m_keyring, &m_bus}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

QProcessEnvironment SecretServiceSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString path = m_dir.path();
    env.insert(QStringLiteral("HOME"), path);
    env.insert(QStringLiteral("XDG_DATA_HOME"), path + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path + QStringLiteral("/run"));
    // Children get no DISPLAY, so none of them reaches the desktop's display.
    env.remove(QStringLiteral("DISPLAY"));
    if (!m_busAddress.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    return env;
}

// Returns standard output and error merged; empty if the tool could not start or printed nothing.
QString SecretServiceSession::run(const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral("secret-tool"), arguments);
    tool.waitForFinished(kStartMs);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QString SecretServiceSession::lookup(const QString &key) const
{
    return run({QStringLiteral("lookup"), QStringLiteral("user"), key});
}

int SecretServiceSession::entryCount() const
{
    const QString listing = run({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("server"),
                                 QStringLiteral("Tarnwell")});
    // "search --all" prints each item as a block whose first line begins with '['. One block per
    // "\n[" plus one if the output starts with '[': "[a]…\n[b]…" gives 2.
    return int(listing.count(QStringLiteral("\n[")) + (listing.startsWith(QLatin1Char('[')) ? 1 : 0));
}

} // namespace tarnwell::test
