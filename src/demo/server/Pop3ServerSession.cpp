/*
 * Turns one POP3 command line into its reply. answer splits the verb from the rest, handles CAPA
 * and QUIT in every state, and passes other commands to authorization or transaction according to
 * m_state. A correct PASS takes the snapshot that every later command numbers from 1. DELE and
 * RSET only change m_deleted, and quit removes the flagged files. Failed logins are counted for
 * the whole session, and the third one asks the server to hang up.
 */
#include "Pop3ServerSession.h"

#include <QFile>

namespace tarnwell {

namespace {

// With no text, the reply is a bare "+OK".
QByteArray ok(const QByteArray &text = {})
{
    return text.isEmpty() ? QByteArrayLiteral("+OK\r\n") : "+OK " + text + "\r\n";
}

QByteArray err(const QByteArray &text)
{
    return "-ERR " + text + "\r\n";
}

// A line of a multi-line answer: one that begins with the terminating octet gets
// another in front of it.
void appendStuffed(QByteArray &out, const QByteArray &line)
{
    // A lone "." goes out as "..", so it cannot end the answer early.
    if (line.startsWith('.'))
        out.append('.');
    out.append(line);
    out.append("\r\n");
}

// A whole number of decimal digits only, within int; -1 otherwise.
int number(const QByteArray &text)
{
    // At most nine digits keep the value under 1,000,000,000, which fits in int. Signs, spaces and
    // an empty text give -1.
    if (text.isEmpty() || text.size() > 9)
        return -1;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
    }
    return text.toInt();
}

// A multi-line answer ending with a lone dot, sent in any state.
const QByteArray kCapabilities = "+OK Capability list follows\r\n"
                                 "USER\r\n"
                                 "TOP\r\n"
                                 "UIDL\r\n"
                                 "PIPELINING\r\n"
                                 "RESP-CODES\r\n"
                                 "IMPLEMENTATION Tarnwell demo\r\n"
                                 ".\r\n";

} // namespace

Pop3ServerSession::Pop3ServerSession(const Maildrop &maildrop, QByteArray userName, QByteArray password)
    : m_maildrop(maildrop), m_userName(std::move(userName)), m_password(std::move(password))
{
}

QByteArray Pop3ServerSession::greeting()
{
    return ok("Tarnwell demo mailbox ready");
}

Pop3ServerSession::Reply Pop3ServerSession::answer(const QByteArray &line)
{
    const qsizetype space = line.indexOf(' ');
    // Only the verb is upper-cased. The argument keeps its case and its inner spaces, so "top 1 5"
    // gives verb TOP and argument "1 5".
    const QByteArray verb = (space < 0 ? line : line.left(space)).toUpper();
    const QByteArray argument = space < 0 ? QByteArray() : line.mid(space + 1);
    if (verb == "CAPA" && argument.isEmpty())
        return {kCapabilities};
    if (verb == "QUIT" && argument.isEmpty())
        return quit();
    return m_state == State::Transaction ? transaction(verb, argument) : authorization(verb, argument);
}

Pop3ServerSession::Reply Pop3ServerSession::authorization(const QByteArray &verb, const QByteArray &argument)
{
    // USER is accepted again after an earlier USER or a failed PASS, and replaces the name given
    // before.
    if (verb == "USER" && !argument.isEmpty()) {
        m_givenUser = argument;
        m_state = State::Pass;
        return {ok("send the password")};
    }
    if (verb == "PASS" && m_state == State::Pass) {
        // The state goes back to User whatever the check decides, so a failed PASS needs a new
        // USER.
        m_state = State::User;
        if (m_givenUser != m_userName || argument != m_password) {
            // With kMostFailedLogins at 3, the first two failures keep the connection and the
            // third closes it.
            const bool tooMany = ++m_failedLogins >= kMostFailedLogins;
            return {err("[AUTH] wrong user name or password"), tooMany};
        }
        // The message list is fixed here; files added later are not seen by this session.
        m_messages = m_maildrop.snapshot();
        m_deleted = QList<bool>(m_messages.size(), false);
        m_state = State::Transaction;
        return {ok(QByteArray::number(m_messages.size()) + " messages waiting")};
    }
    if (verb == "PASS")
        return {err("give USER first")};
    if (verb == "USER")
        return {err("USER needs a name")};
    return {err("unknown command, or not before logging in")};
}

Pop3ServerSession::Reply Pop3ServerSession::transaction(const QByteArray &verb, const QByteArray &argument)
{
    // A command given an argument it does not take falls through to "unknown command".
    if (verb == "STAT" && argument.isEmpty())
        return {stat()};
    if (verb == "LIST")
        return {listing(argument, false)};
    if (verb == "UIDL")
        return {listing(argument, true)};
    if (verb == "RETR")
        return {content(argument, false)};
    if (verb == "TOP")
        return {content(argument, true)};
    if (verb == "DELE")
        return {dele(argument)};
    if (verb == "RSET" && argument.isEmpty())
        return {rset()};
    if (verb == "NOOP" && argument.isEmpty())
        return {ok()};
    if (verb == "USER" || verb == "PASS")
        return {err("already logged in")};
    return {err("unknown command")};
}

Pop3ServerSession::Reply Pop3ServerSession::quit()
{
    if (m_state != State::Transaction)
        return {ok("bye"), true};
    // The update state: the flagged messages go now, and only now.
    bool allRemoved = true;
    int left = 0;
    // A flagged file that is already gone counts as removed, and `left` counts the messages not
    // flagged.
    for (qsizetype i = 0; i < m_messages.size(); ++i) {
        if (!m_deleted.at(i))
            ++left;
        else if (QFile::exists(m_messages.at(i).path) && !QFile::remove(m_messages.at(i).path))
            allRemoved = false;
    }
    // The session still closes when a removal failed.
    if (!allRemoved)
        return {err("some deleted messages not removed"), true};
    return {ok("bye, " + QByteArray::number(left) + " messages left"), true};
}

QByteArray Pop3ServerSession::stat() const
{
    int count = 0;
    qint64 size = 0;
    for (qsizetype i = 0; i < m_messages.size(); ++i) {
        if (!m_deleted.at(i)) {
            ++count;
            size += m_messages.at(i).size;
        }
    }
    return ok(QByteArray::number(count) + ' ' + QByteArray::number(size));
}

int Pop3ServerSession::messageIndex(const QByteArray &argument, QByteArray &error) const
{
    const int n = number(argument);
    // Numbers are those of the login snapshot and do not shift after DELE. A 0, a number past the
    // end or a non-numeric text gives "no such message".
    if (n < 1 || n > m_messages.size()) {
        error = err("no such message");
        return -1;
    }
    if (m_deleted.at(n - 1)) {
        error = err("message " + argument + " already deleted");
        return -1;
    }
    return n - 1;
}

QByteArray Pop3ServerSession::listing(const QByteArray &argument, bool ids) const
{
    const auto value = [&](qsizetype i) {
        return ids ? m_messages.at(i).uniqueId : QByteArray::number(m_messages.at(i).size);
    };
    if (!argument.isEmpty()) {
        QByteArray error;
        const int i = messageIndex(argument, error);
        // The number is echoed in plain form, so "LIST 01" is answered with 1.
        return i < 0 ? error : ok(QByteArray::number(i + 1) + ' ' + value(i));
    }
    QByteArray out = ok(ids ? "unique ids follow" : "scan listing follows");
    // Deleted messages are left out, but the others keep their numbers, so after DELE 2 the list
    // runs 1, 3, and so on.
    for (qsizetype i = 0; i < m_messages.size(); ++i) {
        if (!m_deleted.at(i))
            out += QByteArray::number(i + 1) + ' ' + value(i) + "\r\n";
    }
    return out + ".\r\n";
}

QByteArray Pop3ServerSession::content(const QByteArray &argument, bool top)
{
    const QList<QByteArray> parts = argument.split(' ');
    // The argument is split on single spaces, so TOP needs exactly two parts and RETR one. A
    // double space makes an extra empty part and is refused.
    if (argument.isEmpty() || parts.size() != (top ? 2 : 1))
        return err(top ? "TOP needs a message number and a line count" : "RETR needs a message number");
    QByteArray error;
    const int i = messageIndex(parts.at(0), error);
    if (i < 0)
        return error;
    const int bodyLines = top ? number(parts.at(1)) : -1;
    if (top && bodyLines < 0)
        return err("TOP needs a line count");

    const std::optional<QByteArray> bytes = Maildrop::read(m_messages.at(i));
    if (!bytes)
        return err("[SYS/TEMP] message " + parts.at(0) + " cannot be read");
    // Every line ends with CR LF, so splitting on LF leaves a CR to chop and an empty last piece
    // after the final line end.
    QList<QByteArray> lines = bytes->split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();

    // The octet count is that of the message before dot-stuffing.
    QByteArray out = ok(top ? QByteArray("top of message follows") : QByteArray::number(bytes->size()) + " octets");
    out.reserve(bytes->size() + bytes->size() / 16 + 64);
    bool inBody = false;
    int bodyLeft = bodyLines;
    for (QByteArray &line : lines) {
        line.chop(line.endsWith('\r') ? 1 : 0);
        // The header lines and the blank line after them are always sent. TOP 1 2 then sends two
        // body lines and stops at the third, while TOP 1 0 sends no body.
        if (top && inBody && bodyLeft-- <= 0)
            break;
        appendStuffed(out, line);
        // The first empty line ends the header.
        if (line.isEmpty())
            inBody = true;
    }
    return out + ".\r\n";
}

QByteArray Pop3ServerSession::dele(const QByteArray &argument)
{
    QByteArray error;
    const int i = messageIndex(argument, error);
    if (i < 0)
        return error;
    m_deleted[i] = true;
    return ok("message " + argument + " deleted");
}

QByteArray Pop3ServerSession::rset()
{
    // All flags are cleared, so the count covers every message of the snapshot.
    m_deleted.fill(false);
    return ok(QByteArray::number(m_messages.size()) + " messages waiting");
}

} // namespace tarnwell
