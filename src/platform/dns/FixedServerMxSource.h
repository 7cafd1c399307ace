#pragma once

#include "MxAnswerSource.h"
#include "NameServerAddress.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include <unordered_map>

namespace tarnwell {

// Asks one fixed name server over UDP, with any number of questions in flight on
// one socket. A question is sent again every few seconds until its time-out; a
// reply is matched to its question by id and name, so stray datagrams are ignored.
class FixedServerMxSource final : public QObject, public MxAnswerSource
{
    Q_OBJECT
public:
    FixedServerMxSource(const NameServerAddress &server, int timeOutMs, QObject *parent = nullptr);
    ~FixedServerMxSource() override;

    void ask(const QByteArray &domain, Done done) override;

    static constexpr int kResendMs = 3000;

private:
    struct Question
    {
        QByteArray domain;
        QByteArray datagram;
        Done done;
        qint64 deadline = 0; // ms on m_clock
        qint64 nextSend = 0;
    };

    bool bindSocket();
    void send(Question &question);
    void readReplies();
    void tick();
    void finish(quint16 id, const MxAnswer &answer);
    quint16 freeId();

    NameServerAddress m_server;
    int m_timeOutMs;
    QUdpSocket m_socket;
    QTimer m_timer;
    QElapsedTimer m_clock;
    std::unordered_map<quint16, Question> m_questions;
};

} // namespace tarnwell
