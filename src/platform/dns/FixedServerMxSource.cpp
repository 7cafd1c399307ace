/*
 * Asks one fixed name server for MX records over UDP and reports each answer through a callback.
 * ask gives each question a random unused id, builds the datagram, stores it in m_questions with a
 * deadline and sends it. A 250 ms timer resends each question every kResendMs and gives up at its
 * deadline. readReplies matches datagrams to questions by sender, id and question, and finish
 * removes the question before running its callback once.
 */
#include "FixedServerMxSource.h"

#include "DnsMessage.h"

#include <QNetworkDatagram>
#include <QRandomGenerator>

namespace tarnwell {

namespace {
constexpr int kTickMs = 250;
}

FixedServerMxSource::FixedServerMxSource(const NameServerAddress &server, int timeOutMs, QObject *parent)
    : QObject(parent), m_server(server), m_timeOutMs(timeOutMs)
{
    m_clock.start();
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &FixedServerMxSource::tick);
    connect(&m_socket, &QUdpSocket::readyRead, this, &FixedServerMxSource::readReplies);
}

FixedServerMxSource::~FixedServerMxSource() = default;

bool FixedServerMxSource::bindSocket()
{
    if (m_socket.state() == QAbstractSocket::BoundState)
        return true;
    // Binds to the wildcard address of the server's family, with port 0 letting the system pick
    // the port.
    const QHostAddress any = m_server.address.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress::AnyIPv6
                                                                                          : QHostAddress::AnyIPv4;
    return m_socket.bind(any, 0);
}

quint16 FixedServerMxSource::freeId()
{
    for (;;) {
        // A random id, redrawn while that id is pending, so each reply can be matched to one
        // question.
        const auto id = quint16(QRandomGenerator::global()->bounded(65536));
        if (!m_questions.contains(id))
            return id;
    }
}

void FixedServerMxSource::ask(const QByteArray &domain, Done done)
{
    const quint16 id = freeId();
    const std::optional<QByteArray> datagram = DnsMessage::mxQuery(id, domain);
    if (!datagram) {
        // No name server knows a name that cannot even be asked for.
        done(MxAnswer::doesNotExist());
        return;
    }
    if (!bindSocket()) {
        done(MxAnswer::noAnswer(MxTexts::notSent()));
        return;
    }
    const qint64 now = m_clock.elapsed();
    Question &question = m_questions[id];
    // nextSend starts at now, and send then moves it one resend interval ahead.
    question = {domain, *datagram, std::move(done), now + m_timeOutMs, now};
    send(question);
    if (!m_timer.isActive())
        m_timer.start();
}

void FixedServerMxSource::send(Question &question)
{
    m_socket.writeDatagram(question.datagram, m_server.address, m_server.port);
    question.nextSend = m_clock.elapsed() + kResendMs;
}

void FixedServerMxSource::readReplies()
{
    while (m_socket.hasPendingDatagrams()) {
        // Each pending datagram is read in turn, and those not from the configured server's
        // address and port are skipped before any parsing.
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        // Only the name server asked may answer.
        if (datagram.senderPort() != m_server.port || !datagram.senderAddress().isEqual(m_server.address))
            continue;
        const QByteArray data = datagram.data();
        const std::optional<quint16> id = DnsMessage::replyId(data);
        if (!id)
            continue;
        const auto found = m_questions.find(*id);
        if (found == m_questions.end())
            continue;
        // A datagram that does not match leaves the question pending, waiting for a later reply or
        // the timeout.
        if (const std::optional<MxAnswer> answer = DnsMessage::readReply(data, *id, found->second.domain))
            finish(*id, *answer);
    }
}

void FixedServerMxSource::tick()
{
    const qint64 now = m_clock.elapsed();
    std::vector<quint16> expired;
    for (auto &[id, question] : m_questions) {
        // Expired ids are gathered first because finish erases from m_questions, which would break
        // this loop.
        if (now >= question.deadline)
            expired.push_back(id);
        else if (now >= question.nextSend)
            send(question);
    }
    for (quint16 id : expired)
        finish(id, MxAnswer::noAnswer(MxTexts::noReply()));
    if (m_questions.empty())
        m_timer.stop();
}

void FixedServerMxSource::finish(quint16 id, const MxAnswer &answer)
{
    const auto found = m_questions.find(id);
    if (found == m_questions.end())
        return;
    // The callback is moved out and the entry erased before the call, so a callback that calls ask
    // again finds the map already updated.
    const Done done = std::move(found->second.done);
    m_questions.erase(found);
    done(answer);
}

} // namespace tarnwell
