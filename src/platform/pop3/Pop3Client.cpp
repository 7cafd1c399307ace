#include "Pop3Client.h"

#include "platform/pop3/CertificatePins.h"
#include "platform/pop3/DialUpConnector.h"
#include "platform/pop3/MessageIdentity.h"
#include "platform/pop3/MessageKeeper.h"
#include "platform/pop3/Pop3Connection.h"
#include "platform/pop3/Pop3Listing.h"
#include "platform/pop3/Pop3Login.h"
#include "platform/pop3/Pop3Texts.h"
#include "platform/pop3/ServerAddress.h"
#include "platform/pop3/TlsTrust.h"

#include <QPointer>

#include <algorithm>
#include <deque>

namespace tarnwell {

namespace {

using Shape = Pop3ReplyReader::Shape;

// Replies in flight when the server allows pipelining: enough to hide a long
// round trip behind short replies. A cancel drops the connection, so what is
// still queued holds nothing up.
constexpr int kPipelineWindow = 1000;

// The most of a message's header a listing keeps: the rest of a hostile header
// is read and dropped, like the rest of an overlong line.
constexpr qsizetype kMaxHeader = 1024 * 1024;

// How long ending a session that has nothing to commit may take.
constexpr int kQuitWaitMs = 3000;

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// A whole message as RETR sent it: its lines joined by CR LF.
QByteArray joinMessage(const QList<QByteArray> &lines)
{
    qsizetype size = 0;
    for (const QByteArray &line : lines)
        size += line.size() + 2;
    QByteArray message;
    message.reserve(size);
    for (const QByteArray &line : lines) {
        message += line;
        message += "\r\n";
    }
    return message;
}

// The largest RETR reply accepted for a message the listing gave this size:
// servers may count bare line feeds, so allow for twice that, but no more.
qsizetype retrieveLimit(qint64 listedSize)
{
    constexpr qint64 kSlack = 1024 * 1024;
    constexpr qint64 kCeiling = qint64(1024) * 1024 * 1024;
    return qsizetype(qBound(qint64(Pop3ReplyReader::kDefaultMaxBlock), 2 * listedSize + kSlack, kCeiling));
}

} // namespace

class Pop3Client::Private
{
public:
    explicit Private(Pop3Client &client) : q(client), connection(trust) {}

    bool begin();
    bool finish(bool ok);

    void changeSetting(QString &setting, const QString &value);
    bool approveCertificate();
    bool run(bool (Private::*operation)());
    bool openSession();
    void endKeptSession();
    bool listHeaders();
    bool takeTop(int index, const Pop3Reply &top, const QList<qint64> &sizes, const QList<QByteArray> &ids);
    bool executeFlagged();
    bool findTargets(QList<int> &numbers);
    bool findTargetsById(MessageIdentity::Targets &targets, bool &found);
    bool findTargetsByHeader(MessageIdentity::Targets &targets);
    bool transfer(const QList<int> &numbers, QList<int> &deleted);
    bool deleteKeepingCopies(const QList<int> &flagged, const QList<int> &numbers, QList<int> &deleted);
    bool quit(bool mustCommit);
    void closeSession();
    void dropSession();
    void hangUp();
    bool connected() const { return loggedIn && connection.isOpen(); }
    bool fail(const QString &text)
    {
        connection.fail(Pop3FailureKind::Network, text);
        return false;
    }
    bool expectOk(const Pop3Reply &reply)
    {
        if (!reply.ok)
            connection.failWith(reply);
        return reply.ok;
    }
    int window() const { return session.capabilities.has("PIPELINING") ? kPipelineWindow : 1; }

    Pop3Client &q;
    TlsTrust trust;
    Pop3Connection connection;

    QString server;
    QString userName;
    QString password;
    quint16 defaultPort = 110;
    int timeOutSeconds = 2400;
    QString messageDirectory;
    bool keepConnected = false;
    QPointer<DialUpConnector> dialUp;
    MessageKeeper *keeper = nullptr;
    Deletions deletions;
    CertificateApprover approver;
    bool dialled = false;

    Pop3Session session;
    bool loggedIn = false;
    bool listedInSession = false; // the header list belongs to this connection's session
    QList<HeaderEntry> entries;
    bool busy = false;
    Pop3Failure last;
};

bool Pop3Client::Private::begin()
{
    if (busy) {
        last = {Pop3FailureKind::Network, QStringLiteral("The POP3 client is busy with another operation")};
        return false;
    }
    busy = true;
    connection.clearFailure();
    connection.setTimeOut(timeOutSeconds > 0 ? timeOutSeconds * 1000 : 0);
    return true;
}

bool Pop3Client::Private::finish(bool ok)
{
    busy = false;
    if (ok && !connection.failed()) {
        last = {};
        return true;
    }
    last = connection.failure();
    if (last.kind == Pop3FailureKind::None)
        last = {Pop3FailureKind::Network, QStringLiteral("The POP3 operation failed")};
    dropSession();
    if (last.kind == Pop3FailureKind::Canceled)
        Q_EMIT q.canceled();
    if (last.kind != Pop3FailureKind::Server)
        Q_EMIT q.errorOccurred(last.text);
    return false;
}

// A failed session ends at once, without QUIT, so that the server discards any
// deletion made in it.
void Pop3Client::Private::dropSession()
{
    connection.abort();
    loggedIn = false;
    listedInSession = false;
    hangUp();
}

void Pop3Client::Private::closeSession()
{
    connection.close();
    loggedIn = false;
    listedInSession = false;
    hangUp();
}

void Pop3Client::Private::hangUp()
{
    if (dialled && dialUp)
        dialUp->hangUp();
    dialled = false;
}

bool Pop3Client::Private::openSession()
{
    if (server.trimmed().isEmpty())
        return fail(Pop3Texts::serverRequired());
    if (userName.isEmpty())
        return fail(Pop3Texts::userNameRequired());
    if (password.isEmpty())
        return fail(Pop3Texts::passwordRequired());
    // A line break would end the command early and let the rest pass as commands.
    if (hasLineBreak(userName))
        return fail(QStringLiteral("The user name must not contain a line break"));
    if (hasLineBreak(password))
        return fail(QStringLiteral("The password must not contain a line break"));

    Q_EMIT q.sessionOpened();
    if (connection.failed())
        return false;

    dropSession();
    if (dialUp && !dialUp->isLineUp()) {
        QString error;
        if (!dialUp->dial(&error))
            return fail(error);
        dialled = true;
    }

    session = {};
    if (!pop3Login(connection, ServerAddress::parse(server, defaultPort), userName.toUtf8(), password.toUtf8(),
                   session))
        return false;
    loggedIn = true;
    return true;
}

// A session's message list is fixed at its login: a listing always logs in
// afresh, so that it shows the mailbox as it is now.
void Pop3Client::Private::endKeptSession()
{
    if (connected())
        connection.quitAndClose(kQuitWaitMs);
    dropSession();
}

bool Pop3Client::Private::listHeaders()
{
    endKeptSession();
    if (!openSession())
        return false;
    Q_EMIT q.listingStarted();
    entries.clear();
    if (connection.failed())
        return false;

    const int count = session.messageCount;
    if (count > 0) {
        // LIST, UIDL and the TOPs go out as one pipeline: with PIPELINING the
        // first window of TOPs travels with LIST and UIDL.
        const bool askIds = session.capabilities.has("UIDL") || !session.capabilities.isKnown();
        const int first = askIds ? 2 : 1;
        QList<qint64> sizes;
        QList<QByteArray> ids;
        entries.reserve(count);
        const int inFlight = window() > 1 ? window() + first : 1;
        const bool ok = connection.pipeline(
            first + count, inFlight, Shape::MultiLine,
            [&](int k) {
                if (k == 0)
                    return QByteArray("LIST");
                if (k < first)
                    return QByteArray("UIDL");
                return QByteArray("TOP ") + QByteArray::number(k - first + 1) + " 1";
            },
            [&](int k, const Pop3Reply &reply) {
                if (k == 0) {
                    if (!expectOk(reply))
                        return false;
                    const auto parsed = Pop3Listing::sizes(reply.lines, count);
                    if (!parsed)
                        return fail(QStringLiteral("The server sent an invalid message list"));
                    sizes = *parsed;
                    return true;
                }
                if (k < first) {
                    if (!reply.ok)
                        return true;
                    const auto parsed = Pop3Listing::uniqueIds(reply.lines, count);
                    if (!parsed)
                        return fail(QStringLiteral("The server sent an invalid list of unique ids"));
                    ids = *parsed;
                    return true;
                }
                return takeTop(k - first, reply, sizes, ids);
            },
            [&](int k) {
                return k < first ? Pop3Connection::Limit{}
                                 : Pop3Connection::Limit{kMaxHeader, Pop3ReplyReader::Excess::Cut};
            });
        if (!ok)
            return false;
    }
    listedInSession = true;

    if (!keepConnected && !quit(false))
        return false;
    Q_EMIT q.listingEnded();
    return true;
}

bool Pop3Client::Private::takeTop(int index, const Pop3Reply &top, const QList<qint64> &sizes,
                                  const QList<QByteArray> &ids)
{
    if (!expectOk(top))
        return false;
    HeaderEntry entry;
    entry.size = sizes.at(index);
    entry.lines = Pop3Listing::headerLines(top.lines);
    if (!ids.isEmpty())
        entry.uid = ids.at(index);
    entries.append(std::move(entry));
    Q_EMIT q.headerListed(index);
    return true;
}

bool Pop3Client::Private::quit(bool mustCommit)
{
    Q_EMIT q.sessionClosing();
    Pop3Reply reply;
    if (!connection.command("QUIT", Shape::Status, reply))
        return false;
    // A refused QUIT means the deletions of this session were not made.
    if (mustCommit && !expectOk(reply))
        return false;
    closeSession();
    Q_EMIT q.sessionClosed();
    return true;
}

bool Pop3Client::Private::executeFlagged()
{
    deletions = {};
    // In the listing's own session the numbers still hold; in any other they
    // have to be found again.
    const bool sameSession = connected() && listedInSession;
    if (!connected() && !openSession())
        return false;

    QList<int> numbers;
    if (sameSession) {
        numbers.fill(0, entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            if (MessageIdentity::isFlagged(entries.at(i)))
                numbers[i] = i + 1;
        }
    } else if (!findTargets(numbers)) {
        return false;
    }

    Q_EMIT q.transferStarted();
    QList<int> deleted;
    if (connection.failed() || !transfer(numbers, deleted))
        return false;
    Q_EMIT q.transferEnded();
    if (connection.failed() || !quit(true))
        return false;
    deletions.deleted = deleted;
    for (HeaderEntry &entry : entries) {
        entry.flaggedForDeletion = false;
        entry.flaggedForRetrieval = false;
    }
    return true;
}

bool Pop3Client::Private::findTargets(QList<int> &numbers)
{
    const bool anyFlagged = std::any_of(entries.cbegin(), entries.cend(), MessageIdentity::isFlagged);
    if (!anyFlagged) {
        numbers.fill(0, entries.size());
        return true;
    }
    const bool listedWithIds = std::all_of(entries.cbegin(), entries.cend(),
                                           [](const HeaderEntry &e) { return !e.uid.isEmpty(); });
    MessageIdentity::Targets targets;
    bool found = false;
    if (listedWithIds && !findTargetsById(targets, found))
        return false;
    if (!found && !findTargetsByHeader(targets))
        return false;

    // A download has nothing to fall back on; a deletion just leaves that one alone.
    for (const int i : targets.missing) {
        if (entries.at(i).flaggedForRetrieval)
            return fail(QStringLiteral("Message %1 is no longer on the server as it was listed; list the mailbox again")
                            .arg(i + 1));
    }
    for (const int i : targets.missing) {
        deletions.skipped.append(i);
        Q_EMIT q.messageSkipped(i);
        if (connection.failed())
            return false;
    }
    numbers = targets.numbers;
    return true;
}

// `found` stays false when the server no longer gives unique ids.
bool Pop3Client::Private::findTargetsById(MessageIdentity::Targets &targets, bool &found)
{
    Pop3Reply reply;
    if (!connection.command("UIDL", Shape::MultiLine, reply))
        return false;
    if (!reply.ok)
        return true;
    const auto ids = Pop3Listing::uniqueIds(reply.lines, session.messageCount);
    if (!ids)
        return fail(QStringLiteral("The server sent an invalid list of unique ids"));
    targets = MessageIdentity::byUniqueId(entries, *ids);
    found = true;
    return true;
}

// Without unique ids a message is known by its size and its whole header; only
// the messages of a flagged entry's size are asked for theirs.
bool Pop3Client::Private::findTargetsByHeader(MessageIdentity::Targets &targets)
{
    const int count = session.messageCount;
    QList<qint64> sizes;
    if (count > 0) {
        Pop3Reply reply;
        if (!connection.command("LIST", Shape::MultiLine, reply) || !expectOk(reply))
            return false;
        const auto parsed = Pop3Listing::sizes(reply.lines, count);
        if (!parsed)
            return fail(QStringLiteral("The server sent an invalid message list"));
        sizes = *parsed;
    }
    const QList<int> candidates = MessageIdentity::headerCandidates(entries, sizes);
    QHash<int, HeaderLines> headers;
    headers.reserve(candidates.size());
    const bool ok = connection.pipeline(
        int(candidates.size()), window(), Shape::MultiLine,
        [&](int k) { return QByteArray("TOP ") + QByteArray::number(candidates.at(k)) + " 0"; },
        [&](int k, const Pop3Reply &top) {
            // A message whose header the server will not show cannot be recognised.
            if (top.ok)
                headers.insert(candidates.at(k), Pop3Listing::headerLines(top.lines));
            return true;
        },
        [&](int) { return Pop3Connection::Limit{kMaxHeader, Pop3ReplyReader::Excess::Cut}; });
    if (!ok)
        return false;
    targets = MessageIdentity::byHeader(entries, sizes, headers);
    return true;
}

bool Pop3Client::Private::transfer(const QList<int> &numbers, QList<int> &deleted)
{
    QList<int> flagged;
    bool anyRetrieval = false;
    for (int i = 0; i < entries.size(); ++i) {
        if (numbers.value(i) == 0)
            continue;
        flagged.append(i);
        anyRetrieval = anyRetrieval || entries.at(i).flaggedForRetrieval;
    }

    if (!anyRetrieval && keeper)
        return deleteKeepingCopies(flagged, numbers, deleted);

    // Deletions alone may be pipelined; a download is handed over whole before
    // the next command goes out.
    if (!anyRetrieval) {
        return connection.pipeline(
            int(flagged.size()), window(), Shape::Status,
            [&](int k) {
                Q_EMIT q.deletionSent(flagged.at(k));
                return QByteArray("DELE ") + QByteArray::number(numbers.at(flagged.at(k)));
            },
            [&](int k, const Pop3Reply &reply) {
                if (!expectOk(reply))
                    return false;
                deleted.append(flagged.at(k));
                return true;
            });
    }

    for (const int i : flagged) {
        const QByteArray number = QByteArray::number(numbers.at(i));
        Pop3Reply reply;
        if (entries.at(i).flaggedForRetrieval) {
            Q_EMIT q.retrievalStarted(i);
            if (connection.failed())
                return false;
            connection.send("RETR " + number);
            if (!connection.receive(Shape::MultiLine, reply, {retrieveLimit(entries.at(i).size)}) || !expectOk(reply))
                return false;
            Q_EMIT q.messageReceived(i, joinMessage(reply.lines));
            Q_EMIT q.retrievalEnded(i);
        }
        if (entries.at(i).flaggedForDeletion) {
            Q_EMIT q.deletionSent(i);
            if (!connection.command("DELE " + number, Shape::Status, reply) || !expectOk(reply))
                return false;
            deleted.append(i);
        }
        if (connection.failed())
            return false;
    }
    return true;
}

// RETR for each message, and its DELE only once the keeper holds its copy. The
// DELEs join the pipeline behind the RETRs still in flight, so a long round trip
// is paid about once, not twice per message. A message the server will not send
// is not deleted.
bool Pop3Client::Private::deleteKeepingCopies(const QList<int> &flagged, const QList<int> &numbers,
                                              QList<int> &deleted)
{
    struct Asked
    {
        bool retrieve;
        int entry;
    };
    std::deque<Asked> asked;
    const int limit = window();
    qsizetype next = 0;
    while (next < flagged.size() || !asked.empty()) {
        while (next < flagged.size() && int(asked.size()) < limit) {
            const int i = flagged.at(next++);
            connection.send("RETR " + QByteArray::number(numbers.at(i)));
            asked.push_back({true, i});
        }
        const Asked front = asked.front();
        asked.pop_front();
        const int i = front.entry;
        Pop3Reply reply;
        if (!front.retrieve) {
            if (!connection.receive(Shape::Status, reply) || !expectOk(reply))
                return false;
            deleted.append(i);
            continue;
        }
        if (!connection.receive(Shape::MultiLine, reply, {retrieveLimit(entries.at(i).size)}))
            return false;
        if (!reply.ok) {
            deletions.skipped.append(i);
            Q_EMIT q.messageSkipped(i);
            continue;
        }
        QString error;
        if (!keeper->keep(i, joinMessage(reply.lines), error))
            return fail(QStringLiteral("No copy of message %1 could be kept (%2); nothing was deleted")
                            .arg(numbers.at(i))
                            .arg(error));
        Q_EMIT q.deletionSent(i);
        if (connection.failed())
            return false;
        connection.send("DELE " + QByteArray::number(numbers.at(i)));
        asked.push_back({false, i});
    }
    return !connection.failed();
}

Pop3Client::Pop3Client(QObject *parent) : QObject(parent), d(std::make_unique<Private>(*this)) {}

Pop3Client::~Pop3Client()
{
    // A kept session ends with QUIT, as every session should.
    if (d->connected() && !d->busy)
        d->connection.quitAndClose(kQuitWaitMs);
}

// A kept connection belongs to the settings it was opened with.
void Pop3Client::Private::changeSetting(QString &setting, const QString &value)
{
    if (setting == value)
        return;
    setting = value;
    if (connected() && !busy)
        q.Disconnect();
}

void Pop3Client::setServer(const QString &server) { d->changeSetting(d->server, server); }
QString Pop3Client::server() const { return d->server; }
void Pop3Client::setUserName(const QString &userName) { d->changeSetting(d->userName, userName); }
QString Pop3Client::userName() const { return d->userName; }
void Pop3Client::setPassword(const QString &password) { d->changeSetting(d->password, password); }
QString Pop3Client::password() const { return d->password; }
void Pop3Client::setDefaultPort(quint16 port) { d->defaultPort = port; }
quint16 Pop3Client::defaultPort() const { return d->defaultPort; }
void Pop3Client::setTimeOut(int seconds) { d->timeOutSeconds = seconds; }
int Pop3Client::timeOut() const { return d->timeOutSeconds; }
void Pop3Client::setMessageDirectory(const QString &folder) { d->messageDirectory = folder; }
QString Pop3Client::messageDirectory() const { return d->messageDirectory; }
void Pop3Client::setKeepConnected(bool keep) { d->keepConnected = keep; }
bool Pop3Client::keepConnected() const { return d->keepConnected; }
void Pop3Client::setDialUp(DialUpConnector *connector) { d->dialUp = connector; }
void Pop3Client::setMessageKeeper(MessageKeeper *keeper) { d->keeper = keeper; }

// Runs an operation; when it failed on a certificate the user then trusts, runs
// it once more on a new connection.
bool Pop3Client::Private::run(bool (Private::*operation)())
{
    if (!begin())
        return false;
    const bool ok = (this->*operation)();
    if (ok || !approveCertificate())
        return finish(ok);
    dropSession();
    busy = false;
    if (!begin())
        return false;
    return finish((this->*operation)());
}

bool Pop3Client::Private::approveCertificate()
{
    const Pop3Failure &failure = connection.failure();
    CertificatePins *pins = trust.pins();
    if (failure.certificate.isNull() || !approver || !pins)
        return false;
    const UntrustedCertificate untrusted{failure.certificate, failure.certificateServer, failure.text,
                                         !pins->fingerprint(failure.certificateServer).isEmpty()};
    if (!approver(untrusted))
        return false;
    pins->pin(untrusted.server, untrusted.certificate);
    return true;
}

void Pop3Client::setCertificatePins(CertificatePins *pins) { d->trust.setPins(pins); }
void Pop3Client::setCertificateApprover(CertificateApprover approver) { d->approver = std::move(approver); }

bool Pop3Client::ListHeaders()
{
    return d->run(&Private::listHeaders);
}

void Pop3Client::FlagForDeletion(int index)
{
    if (index >= 0 && index < d->entries.size())
        d->entries[index].flaggedForDeletion = true;
}

void Pop3Client::FlagForRetrieval(int index)
{
    if (index >= 0 && index < d->entries.size())
        d->entries[index].flaggedForRetrieval = true;
}

void Pop3Client::ClearFlags()
{
    for (HeaderEntry &entry : d->entries) {
        entry.flaggedForDeletion = false;
        entry.flaggedForRetrieval = false;
    }
}

bool Pop3Client::ExecuteFlagged()
{
    if (d->entries.isEmpty() && !d->busy) {
        d->last = {};
        d->deletions = {};
        return true;
    }
    return d->run(&Private::executeFlagged);
}

void Pop3Client::Cancel()
{
    if (d->busy)
        d->connection.fail(Pop3FailureKind::Canceled, Pop3Texts::canceled());
    else
        Disconnect();
}

bool Pop3Client::IsConnected() const
{
    return d->connected();
}

void Pop3Client::Disconnect()
{
    if (d->busy) {
        Cancel();
        return;
    }
    if (!d->connected()) {
        d->dropSession();
        return;
    }
    Q_EMIT sessionClosing();
    // Nothing of a kept connection waits to be committed; QUIT ends it properly.
    d->connection.quitAndClose(kQuitWaitMs);
    d->closeSession();
    Q_EMIT sessionClosed();
}

const Pop3Failure &Pop3Client::lastFailure() const
{
    return d->last;
}

const QList<HeaderEntry> &Pop3Client::headers() const
{
    return d->entries;
}

int Pop3Client::messageCount() const
{
    return d->session.messageCount;
}

const Pop3Client::Deletions &Pop3Client::lastDeletions() const
{
    return d->deletions;
}

} // namespace tarnwell
