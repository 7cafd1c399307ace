#include "DnsMessage.h"

namespace tarnwell::DnsMessage {

namespace {

constexpr int kHeaderSize = 12;
constexpr quint16 kTypeMx = 15;
constexpr quint16 kClassIn = 1;

enum ResponseCode { NoError = 0, FormatError = 1, ServerFailure = 2, NameError = 3, NotImplemented = 4, Refused = 5 };

void appendShort(QByteArray &out, quint16 value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xff));
}

quint16 shortAt(QByteArrayView data, qsizetype at)
{
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}

// The question section of a query: the name as labels, type MX, class IN.
std::optional<QByteArray> question(QByteArrayView domain)
{
    if (domain.endsWith('.'))
        domain.chop(1);
    if (domain.isEmpty() || domain.size() > 253)
        return std::nullopt;
    QByteArray out;
    for (QByteArrayView rest = domain; !rest.isEmpty();) {
        const qsizetype dot = rest.indexOf('.');
        const QByteArrayView label = dot < 0 ? rest : rest.first(dot);
        if (label.isEmpty() || label.size() > 63)
            return std::nullopt;
        out.append(char(label.size())).append(label);
        if (dot < 0)
            break;
        rest = rest.sliced(dot + 1);
        if (rest.isEmpty())
            return std::nullopt;
    }
    out.append('\0');
    appendShort(out, kTypeMx);
    appendShort(out, kClassIn);
    return out;
}

// Compares question names without regard to ASCII case, as name servers may echo
// the name in other letters.
bool sameQuestion(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = char(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> mxQuery(quint16 id, QByteArrayView domain)
{
    const std::optional<QByteArray> asked = question(domain);
    if (!asked)
        return std::nullopt;
    QByteArray out;
    out.reserve(kHeaderSize + asked->size());
    appendShort(out, id);
    appendShort(out, 0x0100); // a standard query, recursion desired
    appendShort(out, 1);      // one question
    appendShort(out, 0);
    appendShort(out, 0);
    appendShort(out, 0);
    out.append(*asked);
    return out;
}

std::optional<quint16> replyId(QByteArrayView reply)
{
    if (reply.size() < kHeaderSize)
        return std::nullopt;
    return shortAt(reply, 0);
}

std::optional<MxAnswer> readReply(QByteArrayView reply, quint16 id, QByteArrayView domain)
{
    if (reply.size() < kHeaderSize || shortAt(reply, 0) != id)
        return std::nullopt;
    const quint16 flags = shortAt(reply, 2);
    if (!(flags & 0x8000)) // not a reply
        return std::nullopt;
    const int code = flags & 0x000f;
    const std::optional<QByteArray> asked = question(domain);
    const quint16 questions = shortAt(reply, 4);
    // A reply names the question it answers; some servers leave it out of a refusal.
    if (questions == 1) {
        if (!asked || reply.size() < kHeaderSize + asked->size()
            || !sameQuestion(reply.sliced(kHeaderSize, asked->size()), *asked))
            return std::nullopt;
    } else if (questions != 0 || code == NoError || code == NameError) {
        return std::nullopt;
    }
    // A truncated reply still carries the response code, which is all that is used.
    switch (code) {
    case NoError:
        return MxAnswer::exists();
    case NameError:
        return MxAnswer::doesNotExist();
    case ServerFailure:
        return MxAnswer::noAnswer(MxTexts::serverFailure());
    case Refused:
    case NotImplemented:
        return MxAnswer::noAnswer(MxTexts::refused());
    default:
        return MxAnswer::noAnswer(MxTexts::badReply());
    }
}

} // namespace tarnwell::DnsMessage
