#pragma once

#include "MessageCheck.h"

#include <QByteArray>
#include <QByteArrayView>

namespace tarnwell {

struct SpamOptions;

// Whether a text counts as non-English under Range (0 one character, 1 a third,
// 2 a half, 3 or anything else two thirds). Bytes below 32 or from 128 up count,
// one by one: a UTF-8 letter outside ASCII counts as two or more.
bool isNonEnglish(QByteArrayView text, int range);

// "contains one or more", "contains at least one third (%33)", ... for Range.
QByteArrayView nonEnglishWording(int range);

// The non-English check (CheckNonAscii): the subject, else the sender's name cut at
// its first "(". The address part is never tested. Every match raises the
// non-English counter, explanations included.
class NonAsciiCheck final : public MessageCheck
{
public:
    explicit NonAsciiCheck(SpamOptions &options) : m_options(options) {}

    CheckOutcome check(PreparedMessage &message, ReasonList &reasons) override;

private:
    SpamOptions &m_options;
};

} // namespace tarnwell
