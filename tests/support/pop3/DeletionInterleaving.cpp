/*
 * Randomized checks that Pop3Client's flagged deletion removes only what it marked while someone
 * else changes the maildrop. Each run follows one seed: it builds messages tagged in an X-Tag
 * header, lists them with a client, flags about half, lets changes happen, runs ExecuteFlagged(),
 * and compares multisets of tags with judge(). interleaveOnDovecot() uses a second real session at
 * one of three points; interleaveWithoutUniqueIds() swaps a scripted server's messages outright,
 * twins included. Each returns an empty string when all holds, else a message that starts with the
 * seed.
 */
#include "DeletionInterleaving.h"

#include "DovecotServer.h"
#include "ScriptedPop3Server.h"

#include "platform/pop3/Pop3Client.h"

#include <QMap>
#include <QRandomGenerator>
#include <QStringList>

#include <functional>

namespace tarnwell::test {

namespace {

using Tags = QMap<QByteArray, int>; // a multiset of tags

// Tags of one width, so many messages share a size and only the header tells
// them apart.
QByteArray tagFor(quint32 seed, int k)
{
    // Seed 1234567 and k 7 give "34567-007": always nine characters while k stays below 1000.
    return QByteArray::number(seed % 100000).rightJustified(5, '0') + "-" + QByteArray::number(k).rightJustified(3, '0');
}

QByteArray messageFor(const QByteArray &tag)
{
    return "From: Sender <sender@example.org>\r\nSubject: Interleaved message\r\nX-Tag: " + tag
           + "\r\n\r\nSame body for all.\r\n";
}

QByteArray tagOf(const QByteArray &message)
{
    const qsizetype at = message.indexOf("X-Tag: ");
    if (at < 0)
        return {};
    const qsizetype end = message.indexOf('\n', at);
    // From just after "X-Tag: " up to the line end, trimmed so the "\r" goes.
    return message.mid(at + 7, end - at - 7).trimmed();
}

// Reads the tag from the header lines the client listed, so flags are counted by what the client
// saw.
QByteArray tagOfEntry(const HeaderEntry &entry)
{
    for (qsizetype i = 0; i < entry.lines.size(); ++i) {
        const QByteArrayView line = entry.lines.at(i);
        if (line.startsWith("X-Tag: "))
            return line.toByteArray().mid(7).trimmed();
    }
    return {};
}

// A negative n subtracts. A tag whose count reaches zero is removed, so isEmpty() and contains()
// mean "none left".
void add(Tags &tags, const QByteArray &tag, int n = 1)
{
    tags[tag] += n;
    if (tags[tag] == 0)
        tags.remove(tag);
}

Tags tagsOf(const QList<QByteArray> &messages)
{
    Tags tags;
    for (const QByteArray &m : messages)
        add(tags, tagOf(m));
    return tags;
}

// What is in a but not in b, as multisets; negative counts are left out.
Tags minus(const Tags &a, const Tags &b)
{
    Tags out;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        // a = {A:2, B:1} and b = {A:1, C:1} give {A:1, B:1}.
        const int n = it.value() - b.value(it.key());
        if (n > 0)
            out.insert(it.key(), n);
    }
    return out;
}

QString describe(const Tags &tags)
{
    QStringList parts;
    for (auto it = tags.cbegin(); it != tags.cend(); ++it)
        parts << QString::fromLatin1(it.key()) + (it.value() > 1 ? QStringLiteral("x%1").arg(it.value()) : QString());
    return parts.join(QLatin1Char(' '));
}

// A new maildrop of 2..10 messages; with twins, now and then a message is
// delivered twice.
QList<QByteArray> makeMessages(QRandomGenerator &random, quint32 seed, int &next, bool twins)
{
    QList<QByteArray> messages;
    // The upper bound is exclusive, so 2 to 10 messages.
    const int count = random.bounded(2, 11);
    for (int i = 0; i < count; ++i) {
        // A twin is a byte-for-byte copy of an earlier message, tag included, chosen about one
        // time in six once a message exists.
        if (twins && !messages.isEmpty() && random.bounded(6) == 0)
            messages.append(messages.at(random.bounded(int(messages.size()))));
        else
            messages.append(messageFor(tagFor(seed, next++)));
    }
    return messages;
}

// The checks common to both servers. `expected`: what the server would hold had
// the deletion done nothing; `left`: what it holds.
QString judge(quint32 seed, const Tags &flagged, const Tags &listed, const Tags &expected, const Tags &left,
              bool deletionWorked, bool twinsAreDoubtful)
{
    const QString where = QStringLiteral("seed %1: ").arg(seed);
    // Checks run in order: nothing may appear that was not expected, and every deleted copy must
    // be covered by a flag. After a failed deletion nothing may be gone; after a success, each
    // flagged tag must have lost at least as many copies as were flagged.
    const Tags appeared = minus(left, expected);
    if (!appeared.isEmpty())
        return where + QStringLiteral("messages appeared: ") + describe(appeared);
    const Tags deleted = minus(expected, left);
    // deleted holds the expected copies that are gone; unmarked holds those beyond the flagged
    // counts.
    const Tags unmarked = minus(deleted, flagged);
    if (!unmarked.isEmpty())
        return where + QStringLiteral("deleted without a mark: ") + describe(unmarked);
    if (!deletionWorked) {
        if (!deleted.isEmpty())
            return where + QStringLiteral("a failed deletion deleted ") + describe(deleted);
        return {};
    }
    for (auto it = flagged.cbegin(); it != flagged.cend(); ++it) {
        // With twinsAreDoubtful, a tag held more than once is skipped here, since copies cannot be
        // told apart.
        const bool twin = listed.value(it.key()) > 1 || expected.value(it.key()) > 1;
        if (twin && twinsAreDoubtful)
            continue;
        // For example, A flagged once, expected twice and left twice: 2 > 2 − 1, so A was not
        // deleted. Tags the other session removed are not expected and are skipped.
        if (expected.contains(it.key()) && left.value(it.key()) > expected.value(it.key()) - it.value())
            return where + QStringLiteral("marked and still there, not deleted: ") + QString::fromLatin1(it.key());
    }
    return {};
}

void login(Pop3Client &client, const QString &server, const QString &user, const QString &password)
{
    client.setServer(server);
    client.setUserName(user);
    client.setPassword(password);
}

// Flags each entry with the given chance (percent); returns the flagged tags.
Tags flagSome(Pop3Client &client, QRandomGenerator &random, int percent)
{
    Tags flagged;
    for (int i = 0; i < client.headers().size(); ++i) {
        // bounded(100) gives 0 to 99, so percent 50 flags about half the entries; headers() and
        // the flag index share their order.
        if (int(random.bounded(100)) < percent) {
            client.FlagForDeletion(i);
            add(flagged, tagOfEntry(client.headers().at(i)));
        }
    }
    return flagged;
}

} // namespace

QString interleaveOnDovecot(DovecotServer &dovecot, quint32 seed)
{
    QRandomGenerator random(seed);
    int next = 0;
    // Every message unique: with unique ids even a double delivery is two messages,
    // and tags that never repeat make the count of what was deleted exact.
    const QList<QByteArray> initial = makeMessages(random, seed, next, false);
    const Pop3Account account = dovecot.addUser(dovecot.freshUserName(QStringLiteral("mix")), QStringLiteral("pw"), initial);

    Pop3Client client;
    login(client, dovecot.plainOnlyServer(), account.userName, account.password);
    if (!client.ListHeaders())
        return QStringLiteral("seed %1: listing failed: %2").arg(seed).arg(client.lastFailure().text);
    const Tags listed = tagsOf(initial);
    const Tags flagged = flagSome(client, random, 50);

    // The other mail program: deletes some, and more mail arrives.
    Tags removedByOther;
    Tags appended;
    QString otherFailure;
    // Runs a second session that flags about 30% and deletes them, then delivers 0 to 3 new
    // messages. removedByOther is set only if that deletion worked. It draws from the same
    // generator and counter, so the seed fixes this too.
    const auto interfere = [&] {
        Pop3Client other;
        login(other, dovecot.plainOnlyServer(), account.userName, account.password);
        if (!other.ListHeaders()) {
            otherFailure = other.lastFailure().text;
            return;
        }
        const Tags chosen = flagSome(other, random, 30);
        if (other.ExecuteFlagged())
            removedByOther = chosen;
        QList<QByteArray> arriving;
        const int count = random.bounded(0, 4);
        for (int i = 0; i < count; ++i)
            arriving.append(messageFor(tagFor(seed, next++)));
        dovecot.deliver(account, arriving);
        appended = tagsOf(arriving);
    };

    // 0: between listing and deletion; 1: as the deletion's session begins its
    // work; 2: before one of its DELEs.
    const int point = random.bounded(3);
    std::function<void()> pending = interfere;
    // pending is moved out and cleared before it runs, so the interference happens at most once,
    // even if a hooked signal fires again.
    const auto once = [&] {
        if (pending) {
            auto run = std::move(pending);
            pending = nullptr;
            run();
        }
    };
    QMetaObject::Connection hook;
    if (point == 0)
        once();
    else if (point == 1)
        hook = QObject::connect(&client, &Pop3Client::transferStarted, once);
    else
        hook = QObject::connect(&client, &Pop3Client::deletionSent, once);
    // With point 1 or 2, the hooked signal runs the interference from inside ExecuteFlagged().
    const bool worked = client.ExecuteFlagged();
    QObject::disconnect(hook);
    // If the hooked signal never fired, for instance because nothing was flagged, the interference
    // runs here, so expected still includes it.
    once();
    if (!otherFailure.isEmpty())
        return QStringLiteral("seed %1: the other session failed: %2").arg(seed).arg(otherFailure);

    // expected = listed minus what the other session removed, plus what arrived.
    Tags expected = minus(listed, removedByOther);
    for (auto it = appended.cbegin(); it != appended.cend(); ++it)
        add(expected, it.key(), it.value());
    const Tags left = tagsOf(dovecot.messages(account));
    QString verdict = judge(seed, flagged, listed, expected, left, worked, false);
    // With point 0 the change is over before the deletion starts, so only there a failed deletion
    // counts as a failure in itself; at points 1 and 2, judge() only requires that a failure
    // deleted nothing.
    if (verdict.isEmpty() && !worked && point == 0)
        verdict = QStringLiteral("seed %1: the deletion failed: %2").arg(seed).arg(client.lastFailure().text);
    return verdict;
}

QString interleaveWithoutUniqueIds(quint32 seed)
{
    QRandomGenerator random(seed);
    int next = 0;
    ScriptedPop3Server server;
    if (!server.listen())
        return QStringLiteral("seed %1: the scripted server cannot listen").arg(seed);
    // The capabilities include no UIDL, so the client has no unique ids to go by.
    server.setCapabilities({"TOP", "USER", "PIPELINING"});
    const QList<QByteArray> initial = makeMessages(random, seed, next, true);
    server.setMessages(initial);
    Pop3Client client;
    login(client, server.server(), QString::fromLatin1(ScriptedPop3Server::userName()),
          QString::fromLatin1(ScriptedPop3Server::password()));
    if (!client.ListHeaders())
        return QStringLiteral("seed %1: listing failed: %2").arg(seed).arg(client.lastFailure().text);
    const Tags listed = tagsOf(initial);
    const Tags flagged = flagSome(client, random, 50);

    // Meanwhile: some removed, one perhaps replaced by another of the same size,
    // and some appended, now and then a copy of one there.
    QList<QByteArray> now;
    // About 25% are dropped, and about 10% of the rest are replaced by a new message; tags of one
    // width keep the replacement the same size.
    for (const QByteArray &message : initial) {
        if (random.bounded(100) < 25)
            continue;
        if (random.bounded(100) < 10)
            now.append(messageFor(tagFor(seed, next++)));
        else
            now.append(message);
    }
    const int count = random.bounded(0, 4);
    for (int i = 0; i < count; ++i) {
        // About one arrival in three is a copy of a message already there, inserted at a random
        // place, the end included.
        if (!now.isEmpty() && random.bounded(3) == 0)
            now.insert(random.bounded(int(now.size()) + 1), now.at(random.bounded(int(now.size()))));
        else
            now.append(messageFor(tagFor(seed, next++)));
    }
    // The client, which has already listed, now meets a different maildrop.
    server.setMessages(now);

    const bool worked = client.ExecuteFlagged();
    const Tags expected = tagsOf(now);
    Tags left = expected;
    // committedDeletions() gives 1-based numbers into now; each removes one copy of that message's
    // tag.
    for (const int number : server.committedDeletions())
        add(left, tagOf(now.at(number - 1)), -1);
    QString verdict = judge(seed, flagged, listed, expected, left, worked, true);
    if (verdict.isEmpty() && !worked)
        verdict = QStringLiteral("seed %1: the deletion failed: %2").arg(seed).arg(client.lastFailure().text);
    return verdict;
}

} // namespace tarnwell::test
