/*
 * Words a safety stop and tests the automatic-deletion limit.
 */
#include "SafetyBrake.h"

#include "accounts/GeneralOptions.h"

namespace tarnwell {

QString SafetyStop::explanation() const
{
    return QStringLiteral("Safety stop: %1 of %2 messages for \"%3\" are marked, more than %4 %; nothing was deleted "
                          "there. Check the marks and the rules, then delete by hand")
        .arg(marked)
        .arg(messages)
        .arg(userName)
        .arg(percent);
}

bool passesSafetyLimit(int marked, int messages, const GeneralOptions &options)
{
    if (messages < options.safetyMinimum)
        return false;
    // For example, with percent 50 and 40 messages, 21 marked gives 2100 > 2000 and stops, while
    // 20 marked, exactly half, does not. qint64 keeps the products from overflowing.
    return qint64(marked) * 100 > qint64(options.safetyPercent) * messages;
}

} // namespace tarnwell
