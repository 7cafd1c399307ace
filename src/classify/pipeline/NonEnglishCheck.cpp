/*
 * Decides whether the subject, or else the sender's display name, holds too many bytes outside
 * printable ASCII. isNonEnglish counts those bytes and compares their share with the threshold
 * that Range picks. NonAsciiCheck::check tests the subject first and the name part of From only
 * after that, so a subject match returns before the sender is read.
 */
#include "NonEnglishCheck.h"

#include "PreparedMessage.h"
#include "ReasonList.h"

#include "classify/rules/SpamOptions.h"
#include "message/AddressSplit.h"

#include <algorithm>

namespace tarnwell {

namespace {

bool isOutsidePlainText(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code < 32 || code >= 128;
}

} // namespace

bool isNonEnglish(QByteArrayView text, int range)
{
    const qsizetype count = std::count_if(text.begin(), text.end(), isOutsidePlainText);
    // A text with no such byte never counts, whatever Range says. This also keeps an empty text
    // away from the division below.
    if (count == 0)
        return false;
    if (range == 0)
        return true;
    // The percentage is rounded down: 10 odd bytes in 31 give 32, which is under the 33 that Range
    // 1 needs.
    const qint64 percent = qint64(count) * 100 / text.size();
    const int threshold = range == 1 ? 33 : range == 2 ? 50 : 66;
    return percent >= threshold;
}

QByteArrayView nonEnglishWording(int range)
{
    switch (range) {
    case 0:
        return "contains one or more";
    case 1:
        return "contains at least one third (%33)";
    case 2:
        return "contains at least one half (%50)";
    default:
        return "contains at least two thirds (%66)";
    }
}

CheckOutcome NonAsciiCheck::check(PreparedMessage &message, ReasonList &reasons)
{
    const int range = m_options.asciiRange;
    const bool deletes = m_options.asciiDeletes;
    const auto found = [&](QByteArrayView what, QByteArrayView value) {
        m_options.bumpNonAscii();
        if (reasons.explanationMode()) {
            // The reason quotes the whole field value. For the sender this is the full From field,
            // not just the name part that was tested.
            const QByteArray subject = what.toByteArray() + " (" + value.toByteArray() + ") ";
            reasons.whyAdd(deletes, subject, nonEnglishWording(range), "Non-English (garbled) characters", false);
        }
        return CheckOutcome::match(deletes);
    };

    const QByteArray subject = message.field("Subject");
    if (isNonEnglish(subject, range))
        return found("Subject", subject);

    const QByteArray from = message.field("From");
    const QByteArray fullName = splitAddress(from).name;
    QByteArrayView name = fullName;
    if (const qsizetype paren = name.indexOf('('); paren >= 0)
        name = name.first(paren);
    if (isNonEnglish(name, range))
        return found("Sender", from);
    return CheckOutcome::noMatch();
}

} // namespace tarnwell
