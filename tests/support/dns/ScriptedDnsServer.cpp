/*
 * Answers DNS queries on a loopback UDP socket according to a per-name script. readQuestions()
 * parses the first question name of each datagram, counts it overall and per name, and looks up
 * its Reply, falling back to m_otherwise. It then stays silent or sends back the header and
 * question with the flags rewritten, either at once or after m_delayMs through a timer. reply()
 * sets the response code and, for WithMx, appends one MX answer.
 */
#include "ScriptedDnsServer.h"

#include <QNetworkDatagram>
#include <QTimer>

namespace tarnwell::test {

namespace {

// A DNS message starts with a 12-byte header, so the question's name begins at offset 12.
constexpr int kHeaderSize = 12;

// The question's name, lower-cased and dotted, and where the question ends.
QByteArray questionName(const QByteArray &data, qsizetype &end)
{
    QByteArray name;
    // Walks the labels, each a length byte followed by that many bytes. For "known" (5) then
    // "test" (4), at goes 12 → 18 → 23; the zero sits at 23, so end = 28, just past type and
    // class.
    qsizetype at = kHeaderSize;
    while (at < data.size()) {
        const int length = quint8(data[at]);
        if (length == 0) {
            end = at + 1 + 4; // the zero, type and class
            return name.toLower();
        }
        if (!name.isEmpty())
            name.append('.');
        name.append(data.mid(at + 1, length));
        at += 1 + length;
    }
    // If the data ends without a zero length byte, end is -1, which readQuestions treats as a
    // datagram to drop.
    end = -1;
    return {};
}

void appendShort(QByteArray &out, int value)
{
    out.append(char((value >> 8) & 0xff));
    out.append(char(value & 0xff));
}

} // namespace

ScriptedDnsServer::ScriptedDnsServer(Reply otherwise) : m_otherwise(otherwise)
{
    m_socket.bind(QHostAddress::LocalHost, 0);
    connect(&m_socket, &QUdpSocket::readyRead, this, &ScriptedDnsServer::readQuestions);
}

QString ScriptedDnsServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

void ScriptedDnsServer::readQuestions()
{
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const QByteArray data = datagram.data();
        qsizetype end = -1;
        const QByteArray name = data.size() > kHeaderSize ? questionName(data, end) : QByteArray();
        // Datagrams too short for a header, with no terminating label, or whose type and class run
        // past the end are skipped and not counted.
        if (end < 0 || end > data.size())
            continue;
        ++m_questions;
        ++m_perName[name];
        const Reply kind = m_replies.value(name, m_otherwise);
        if (kind == Reply::Silent)
            continue;
        // data.left(end) keeps only the header and the first question, and reply() edits a copy of
        // that.
        const QByteArray answer = reply(data.left(end), kind);
        const QHostAddress to = datagram.senderAddress();
        const quint16 port = quint16(datagram.senderPort());
        if (m_delayMs <= 0) {
            m_socket.writeDatagram(answer, to, port);
            continue;
        }
        // The lambda holds its own copies of the answer and sender. Because the timer is tied to
        // this object, a reply still pending when the server is destroyed is not sent.
        QTimer::singleShot(m_delayMs, this, [this, answer, to, port] { m_socket.writeDatagram(answer, to, port); });
    }
}

QByteArray ScriptedDnsServer::reply(const QByteArray &question, Reply kind) const
{
    // Codes 3, 5 and 2 are the standard NXDOMAIN, REFUSED and SERVFAIL; WithMx and NoRecords
    // answer with code 0.
    int code = 0;
    switch (kind) {
    case Reply::NoSuchName:
        code = 3;
        break;
    case Reply::Refused:
        code = 5;
        break;
    case Reply::ServerFailure:
        code = 2;
        break;
    default:
        break;
    }
    const bool withMx = kind == Reply::WithMx;
    QByteArray out = question;
    // Byte 2 marks a response and keeps recursion desired. Byte 3 sets recursion available plus
    // the code in its low bits, e.g. 0x83 for NoSuchName.
    out[2] = char(0x81); // a reply, recursion desired
    out[3] = char(0x80 | code);
    // Bytes 6–7 are the answer count: 1 with an MX record, else 0. The question count stays as the
    // query had it.
    out[6] = 0;
    out[7] = withMx ? 1 : 0;
    if (withMx) {
        // 0xc00c is a compression pointer to offset 12, the question's name.
        appendShort(out, 0xc00c); // the question's name
        appendShort(out, 15);     // MX
        appendShort(out, 1);      // IN
        // The TTL takes 32 bits: this zero is its high half and 300 its low half.
        appendShort(out, 0);
        appendShort(out, 300); // TTL
        // The exchange is the label "mail" followed by a pointer to offset 12, giving
        // mail.<question name>. It is 7 bytes, so RDLENGTH is 2 + 7 = 9 with the preference.
        const QByteArray exchange = "\x04mail" + QByteArray(1, char(0xc0)) + QByteArray(1, char(kHeaderSize));
        appendShort(out, int(2 + exchange.size()));
        appendShort(out, 10);
        out.append(exchange);
    }
    return out;
}

} // namespace tarnwell::test
