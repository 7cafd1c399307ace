/*
 * Runs a private dovecot POP3 server for tests. start() prepares a temporary folder with a maildir
 * root, a CA and a localhost certificate made with openssl, and a configuration naming two probed
 * free ports; it then launches dovecot and polls until both ports answer, retrying with new ports
 * when a bind clashed. Each user gets a passwd-file of its own and a maildir; messages are written
 * to tmp and renamed into new, with names ordered by a counter so that dovecot sees them in
 * delivery order. When running as root, every file handed to dovecot is chowned to the mail user.
 * Tests read back maildir contents and count logins and logouts by matching dovecot's log.
 */
#include "DovecotServer.h"

#include "support/ServerProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <memory>

namespace tarnwell::test {

namespace {

// Uid and gid that own the mail when the test runs as root, because dovecot refuses root for mail
// access.
constexpr uid_t kNobody = 65534;

// Truncates any existing file. The result is true only if every byte was written, so a short write
// counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Turns each CR LF into LF and leaves a lone CR as it is. The argument is taken by value, so the
// caller's array keeps its line ends.
QByteArray withLf(QByteArray message)
{
    message.replace("\r\n", "\n");
    return message;
}

// Listens on port 0 so that the system picks an unused loopback port, and releases it when the
// probe goes out of scope. Returns 0 when listening fails.
quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Runs openssl with these arguments in `folder`; false with its output on failure.
bool openssl(const QString &folder, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // Waits up to 30 seconds. A timeout, a crash and a nonzero exit all count as failure, and the
    // merged stdout and stderr go into the error text.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed: %2").arg(arguments.join(u' '), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

} // namespace

// Without root, mail belongs to the effective user and group, which the configuration also gives
// dovecot's internal and login users.
DovecotServer::DovecotServer()
{
    if (geteuid() == 0) {
        m_mailUid = kNobody;
        m_mailGid = kNobody;
    } else {
        m_mailUid = geteuid();
        m_mailGid = getegid();
    }
}

// Because the instance from shared() is static, this ends dovecot when the program exits.
DovecotServer::~DovecotServer()
{
    stop();
}

// Starts only while no earlier attempt has left an error, so a failed start is not retried on
// every call; callers check errorText(). TARNWELL_CA_FILE is set only after a successful start.
DovecotServer &DovecotServer::shared()
{
    static DovecotServer server;
    if (!server.isRunning() && server.m_error.isEmpty()) {
        if (server.start())
            qputenv("TARNWELL_CA_FILE", server.caFile().toLocal8Bit());
    }
    return server;
}

bool DovecotServer::start()
{
    if (isRunning())
        return true;
    m_error.clear();
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("cannot make a temporary folder");
        return false;
    }
    // The mail user must be able to reach the maildirs below this folder.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // The mail folder goes to the mail user. The users folder stays with the caller and holds one
    // passwd-file per user.
    QDir(m_dir.path()).mkpath(QStringLiteral("mail"));
    giveToMailUser(path(QStringLiteral("mail")));
    QDir(m_dir.path()).mkpath(QStringLiteral("users"));
    // Certificates are made once per temporary folder, so a start after stop() reuses them.
    if (!QFile::exists(caFile()) && !makeCertificates())
        return false;

    // Another program may take a free port between the probe and dovecot's bind.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_plainPort = freePort();
        m_tlsPort = freePort();
        // A failed probe or two equal ports uses up one of the five attempts without launching.
        if (m_plainPort == 0 || m_tlsPort == 0 || m_plainPort == m_tlsPort)
            continue;
        if (!writeConfiguration())
            return false;
        if (launch() && waitUntilServing())
            return true;
        // Clears the pid before the next attempt, so isRunning() is false between tries.
        stop();
        // Only a bind clash is worth another try with new ports; any other failure ends the loop.
        if (!log().contains(QLatin1String("Address already in use")))
            break;
    }
    // Covers the case where every attempt was skipped, or where the failing step left no text of
    // its own.
    if (m_error.isEmpty())
        m_error = QStringLiteral("dovecot did not start");
    m_error += QStringLiteral("\n--- dovecot log ---\n") + log();
    return false;
}

// Makes a self-signed CA, then a key and signing request for localhost, then signs the request
// with the CA using the extensions in server.ext. The && chain stops at the first openssl failure
// and leaves its output in m_error. Every file lands in the temporary folder, which is the working
// directory of each openssl run.
bool DovecotServer::makeCertificates()
{
    const QString folder = m_dir.path();
    // -nodes leaves the keys unencrypted, so dovecot reads them without a passphrase.
    const QStringList ecKey{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    if (!writeFile(path(QStringLiteral("server.ext")),
                   "subjectAltName=DNS:localhost\n"
                   "basicConstraints=critical,CA:FALSE\n"
                   "keyUsage=critical,digitalSignature,keyEncipherment\n"
                   "extendedKeyUsage=serverAuth\n")) {
        m_error = QStringLiteral("cannot write server.ext");
        return false;
    }
    return openssl(folder,
                   QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
                       + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                     QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("3"),
                                     QStringLiteral("-subj"), QStringLiteral("/CN=Tarnwell Test CA"),
                                     QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                     QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                   &m_error)
           && openssl(folder,
                      QStringList{QStringLiteral("req")} + ecKey
                          + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                        QStringLiteral("server.csr"), QStringLiteral("-subj"),
                                        QStringLiteral("/CN=localhost")},
                      &m_error)
           && openssl(folder,
                      {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                       QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                       QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                       QStringLiteral("-days"), QStringLiteral("3"), QStringLiteral("-extfile"),
                       QStringLiteral("server.ext")},
                      &m_error);
}

// %1 is the folder, %2 and %3 the mail uid and gid, and %4 and %5 the plain and TLS ports. The
// static userdb home together with mail_location puts user1's mail in FOLDER/mail/user1/Maildir,
// the path addUser creates.
bool DovecotServer::writeConfiguration()
{
    const QString folder = m_dir.path();
    QString config = QStringLiteral(
                         "protocols = pop3\n"
                         "listen = 127.0.0.1\n"
                         "base_dir = %1/run\n"
                         "state_dir = %1/state\n"
                         "log_path = %1/dovecot.log\n"
                         "ssl = yes\n"
                         "ssl_cert = <%1/server.pem\n"
                         "ssl_key = <%1/server.key\n"
                         "disable_plaintext_auth = no\n"
                         "auth_mechanisms = plain\n"
                         "auth_failure_delay = 0\n"
                         "mail_location = maildir:~/Maildir\n"
                         "first_valid_uid = %2\n"
                         "first_valid_gid = %3\n"
                         "mail_uid = %2\n"
                         "mail_gid = %3\n"
                         "auth_verbose = yes\n"
                         // One file per user: dovecot reads a changed passwd-file at most
                         // once a second, a new one at once.
                         "passdb {\n  driver = passwd-file\n  args = %1/users/%u\n}\n"
                         "userdb {\n  driver = static\n  args = home=%1/mail/%u\n}\n"
                         "service pop3-login {\n"
                         "  inet_listener pop3 {\n    port = %4\n  }\n"
                         "  inet_listener pop3s {\n    port = %5\n    ssl = yes\n  }\n"
                         "}\n")
                         .arg(folder)
                         .arg(m_mailUid)
                         .arg(m_mailGid)
                         .arg(m_plainPort)
                         .arg(m_tlsPort);
    if (geteuid() != 0) {
        // Without root dovecot runs everything as the calling user.
        const passwd *user = getpwuid(geteuid());
        const group *grp = getgrgid(getegid());
        // The user names are added only when both lookups succeed.
        if (user && grp)
            config += QStringLiteral("default_internal_user = %1\ndefault_internal_group = %2\n"
                                     "default_login_user = %1\n")
                          .arg(QString::fromLocal8Bit(user->pw_name), QString::fromLocal8Bit(grp->gr_name));
    }
    if (!writeFile(path(QStringLiteral("dovecot.conf")), config.toUtf8())) {
        m_error = QStringLiteral("cannot write dovecot.conf");
        return false;
    }
    return true;
}

bool DovecotServer::launch()
{
    // Searches PATH first, then the sbin folders that are often missing from a normal user's PATH.
    QString program = QStandardPaths::findExecutable(QStringLiteral("dovecot"));
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("dovecot"),
                                                 {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
    if (program.isEmpty()) {
        m_error = QStringLiteral("dovecot is not installed (package dovecot-pop3d)");
        return false;
    }
    // Removes the old log so that log(), the start failure text and the login counts cover only
    // this run.
    QFile::remove(path(QStringLiteral("dovecot.log")));
    // -F keeps dovecot in the foreground, so the returned pid is dovecot itself. Its console
    // output goes to dovecot.out.
    m_pid = ServerProcess::start(program, {QStringLiteral("-F"), QStringLiteral("-c"), path(QStringLiteral("dovecot.conf"))},
                                 path(QStringLiteral("dovecot.out")), &m_error);
    return m_pid > 0;
}

// Polls for up to 15 seconds, sleeping 20 ms between tries. The plain port must send a greeting
// starting with +OK, and then the TLS port must accept a connection; no TLS handshake is tried. If
// dovecot exits meanwhile, its console output becomes the error and the pid is cleared.
bool DovecotServer::waitUntilServing()
{
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (ServerProcess::hasExited(m_pid)) {
            m_pid = 0;
            m_error = QStringLiteral("dovecot exited at start: ") + QString::fromLocal8Bit(readFile(path(QStringLiteral("dovecot.out"))));
            return false;
        }
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_plainPort);
        if (probe.waitForConnected(500) && probe.waitForReadyRead(2000) && probe.readAll().startsWith("+OK")) {
            QTcpSocket tlsProbe;
            tlsProbe.connectToHost(QHostAddress::LocalHost, m_tlsPort);
            if (tlsProbe.waitForConnected(500))
                return true;
        }
        QThread::msleep(20);
    }
    m_error = QStringLiteral("dovecot did not answer on port %1").arg(m_plainPort);
    return false;
}

void DovecotServer::stop()
{
    ServerProcess::stop(m_pid);
    // Clearing the pid makes isRunning() false, so a later start() launches anew.
    m_pid = 0;
}

// The counter belongs to the server object, so names are unique within one run of the shared
// instance: the prefix "user" gives user1, then user2.
QString DovecotServer::freshUserName(const QString &prefix)
{
    return prefix + QString::number(++m_userSequence);
}

// The cur, new and tmp folders are made and the messages delivered before the passwd-file is
// written, so the user cannot log in before its mail is in place. A new passwd-file is read by
// dovecot at once.
Pop3Account DovecotServer::addUser(const QString &name, const QString &password, const QList<QByteArray> &messages)
{
    Pop3Account account{name, password, path(QStringLiteral("mail/%1/Maildir").arg(name))};
    QDir maildir(account.maildir);
    for (const char *sub : {"cur", "new", "tmp"})
        maildir.mkpath(QString::fromLatin1(sub));
    deliver(account, messages);

    writeFile(path(QStringLiteral("users/") + name), name.toUtf8() + ":{PLAIN}" + password.toUtf8() + "::::\n");
    return account;
}

void DovecotServer::deliver(const Pop3Account &account, const QList<QByteArray> &messages)
{
    for (const QByteArray &message : messages)
        writeMaildirFile(account.maildir, message);
    // Ownership is handed over after writing and covers the whole user folder, including the
    // maildir folders made by addUser.
    giveToMailUser(path(QStringLiteral("mail/%1").arg(account.userName)));
}

void DovecotServer::writeMaildirFile(const QString &maildir, const QByteArray &message)
{
    // dovecot numbers new mail in the order of the file names.
    const int sequence = ++m_sequence;
    // The fifth message is named 1000000005.M5P<pid>.tarnwell. Adding 1000000000 keeps every
    // number the same length, so name order equals number order.
    const QString name = QStringLiteral("%1.M%2P%3.tarnwell").arg(1000000000 + sequence).arg(sequence).arg(getpid());
    const QString temporary = maildir + QStringLiteral("/tmp/") + name;
    // The file is written in tmp and then renamed into new, so dovecot never sees a half-written
    // file; it is stored with LF line ends.
    writeFile(temporary, withLf(message));
    QFile::rename(temporary, maildir + QStringLiteral("/new/") + name);
}

// Does nothing unless running as root. Otherwise it chowns root and, recursively, every entry
// below it, hidden ones included; a failed chown only logs a warning.
void DovecotServer::giveToMailUser(const QString &root) const
{
    if (geteuid() != 0)
        return;
    const auto own = [this](const QString &p) {
        if (::chown(QFile::encodeName(p).constData(), m_mailUid, m_mailGid) != 0)
            qWarning("cannot give %s to the mail user", qPrintable(p));
    };
    own(root);
    QDir dir(root);
    const QFileInfoList children = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &child : children) {
        if (child.isDir())
            giveToMailUser(child.filePath());
        else
            own(child.filePath());
    }
}

QList<QByteArray> DovecotServer::messages(const Pop3Account &account) const
{
    QStringList files;
    for (const char *sub : {"new", "cur"}) {
        QDir dir(account.maildir + QLatin1Char('/') + QLatin1String(sub));
        for (const QString &name : dir.entryList(QDir::Files))
            files.append(dir.filePath(name));
    }
    // Sorts by file name alone, not by folder, so delivery order holds across new and cur. A file
    // that dovecot moves to cur keeps the start of its name, and so keeps its place.
    std::sort(files.begin(), files.end(),
              [](const QString &a, const QString &b) { return QFileInfo(a).fileName() < QFileInfo(b).fileName(); });
    QList<QByteArray> result;
    for (const QString &file : files)
        result.append(readFile(file));
    return result;
}

qint64 DovecotServer::wireSize(const QByteArray &message)
{
    const QByteArray lf = withLf(message);
    // Counts each LF as two octets: "a\r\nb\n" becomes "a\nb\n", which is 4 bytes plus 2 line
    // ends, giving 6.
    return lf.size() + lf.count('\n');
}

QString DovecotServer::caFile() const
{
    return path(QStringLiteral("ca.pem"));
}

QString DovecotServer::plainServer() const
{
    // Has no scheme, unlike the two addresses below.
    return host() + QLatin1Char(':') + QString::number(m_plainPort);
}

QString DovecotServer::plainOnlyServer() const
{
    return QStringLiteral("pop3://") + plainServer();
}

QString DovecotServer::tlsServer() const
{
    return QStringLiteral("pop3s://") + host() + QLatin1Char(':') + QString::number(m_tlsPort);
}

int DovecotServer::loginCount(const QString &userName) const
{
    const QString text = log();
    // The name is escaped, so dots and other regex characters match literally. The log is read
    // once with no waiting, unlike logoutCount.
    const QRegularExpression login(QStringLiteral("Login: user=<%1>").arg(QRegularExpression::escape(userName)));
    int count = 0;
    for (auto it = login.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

int DovecotServer::logoutCount(const QString &userName, int atLeast) const
{
    // dovecot writes its log through a process of its own: give it a moment.
    const QRegularExpression logout(QStringLiteral("pop3\\(%1\\).*Disconnected: Logged out")
                                        .arg(QRegularExpression::escape(userName)));
    // Rereads and recounts the whole log every 20 ms until at least atLeast matches show or 5
    // seconds pass. It then returns the last count, which may be below atLeast; with atLeast 0 it
    // returns at once.
    QDeadlineTimer deadline(5000);
    int count = 0;
    for (;;) {
        count = 0;
        for (auto it = logout.globalMatch(log()); it.hasNext(); it.next())
            ++count;
        if (count >= atLeast || deadline.hasExpired())
            return count;
        QThread::msleep(20);
    }
}

QString DovecotServer::log() const
{
    // Empty when the log file is missing or unreadable.
    return QString::fromLocal8Bit(readFile(path(QStringLiteral("dovecot.log"))));
}

} // namespace tarnwell::test
