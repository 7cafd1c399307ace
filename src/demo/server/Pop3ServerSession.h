#pragma once

#include "Maildrop.h"

#include <QByteArray>
#include <QList>

namespace tarnwell {

// One POP3 session (RFC 1939 with CAPA from RFC 2449) over a maildrop, without the
// socket: a command line goes in, the reply bytes come out. The maildrop is read
// once at login; deletions are only flags until QUIT commits them, so a session that
// ends any other way deletes nothing.
class Pop3ServerSession
{
public:
    struct Reply
    {
        QByteArray bytes; // whole lines, CR LF ended
        bool close = false; // the server hangs up after sending them
    };

    static constexpr int kMostFailedLogins = 3;

    Pop3ServerSession(const Maildrop &maildrop, QByteArray userName, QByteArray password);

    static QByteArray greeting();

    // One command line without its line end.
    Reply answer(const QByteArray &line);

    bool loggedIn() const { return m_state == State::Transaction; }

private:
    enum class State { User, Pass, Transaction };

    Reply authorization(const QByteArray &verb, const QByteArray &argument);
    Reply transaction(const QByteArray &verb, const QByteArray &argument);
    Reply quit();
    QByteArray stat() const;
    QByteArray listing(const QByteArray &argument, bool ids) const;
    QByteArray content(const QByteArray &argument, bool top);
    QByteArray dele(const QByteArray &argument);
    QByteArray rset();
    // The index of message `argument` when it names one that is not deleted;
    // otherwise `error` holds the -ERR line.
    int messageIndex(const QByteArray &argument, QByteArray &error) const;

    const Maildrop &m_maildrop;
    QByteArray m_userName;
    QByteArray m_password;
    State m_state = State::User;
    QByteArray m_givenUser;
    int m_failedLogins = 0;
    QList<MaildropMessage> m_messages;
    QList<bool> m_deleted;
};

} // namespace tarnwell
