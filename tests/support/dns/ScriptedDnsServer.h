#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QUdpSocket>

namespace tarnwell::test {

// A name server on 127.0.0.1 that answers MX questions as a test tells it, for the
// replies a real one is hard to make give: a name that exists without MX records,
// a refusal, a server failure, silence, a slow answer. Runs on the test's own event
// loop (the resolver keeps it turning while it waits).
class ScriptedDnsServer : public QObject
{
    Q_OBJECT
public:
    enum class Reply { WithMx, NoRecords, NoSuchName, Refused, ServerFailure, Silent };

    explicit ScriptedDnsServer(Reply otherwise = Reply::NoRecords);

    bool isListening() const { return m_socket.state() == QAbstractSocket::BoundState; }
    quint16 port() const { return m_socket.localPort(); }
    // "127.0.0.1:PORT", as "[Known] NameServer=" takes it.
    QString address() const;

    // How a name (lower case) is answered; names not set get `otherwise`.
    void setReply(const QByteArray &name, Reply reply) { m_replies.insert(name, reply); }
    void setOtherwise(Reply reply) { m_otherwise = reply; }
    // Every reply is sent this long after its question.
    void setDelayMs(int ms) { m_delayMs = ms; }

    int questions() const { return m_questions; }
    int questionsFor(const QByteArray &name) const { return m_perName.value(name); }

private:
    void readQuestions();
    QByteArray reply(const QByteArray &question, Reply kind) const;

    QUdpSocket m_socket;
    QHash<QByteArray, Reply> m_replies;
    QHash<QByteArray, int> m_perName;
    Reply m_otherwise;
    int m_delayMs = 0;
    int m_questions = 0;
};

} // namespace tarnwell::test
