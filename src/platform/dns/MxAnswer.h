#pragma once

#include <QString>

namespace tarnwell {

// What one MX lookup found out about a domain. Only an authoritative "no such
// domain" makes it unknown; a domain without MX records exists all the same. A
// lookup that got no usable answer says nothing about the domain.
struct MxAnswer
{
    enum class Kind {
        Exists,       // the name server answered (with or without MX records)
        DoesNotExist, // NXDOMAIN
        NoAnswer,     // time-out, refusal, server failure, a reply that makes no sense
    };

    Kind kind = Kind::NoAnswer;
    QString reason; // for NoAnswer: why, in the program's words

    static MxAnswer exists() { return {Kind::Exists, {}}; }
    static MxAnswer doesNotExist() { return {Kind::DoesNotExist, {}}; }
    static MxAnswer noAnswer(const QString &reason) { return {Kind::NoAnswer, reason}; }

    friend bool operator==(const MxAnswer &, const MxAnswer &) = default;
};

namespace MxTexts {
inline QString noReply() { return QStringLiteral("the name server did not answer"); }
inline QString refused() { return QStringLiteral("the name server refused the question"); }
inline QString serverFailure() { return QStringLiteral("the name server failed to answer"); }
inline QString badReply() { return QStringLiteral("the name server sent a reply that makes no sense"); }
inline QString notSent() { return QStringLiteral("the question could not be sent to the name server"); }
} // namespace MxTexts

} // namespace tarnwell
