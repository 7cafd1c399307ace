/*
 * Shares the message list's width among its columns. fit() gives Subject the remainder after the
 * other four; when that is below kMinSubject, Sender and Real name shrink in proportion to their
 * spare width. dragged() updates the preferred widths after a drag.
 */
#include "ColumnFit.h"

#include <algorithm>

namespace tarnwell {

ColumnFit::Widths ColumnFit::fit(const Widths &preferred, int available, const Widths &least)
{
    Widths shown = preferred;
    for (int c = 0; c < kColumns; ++c)
        shown[c] = std::max(shown[c], least[c]);
    int others = 0;
    for (int c = 1; c < kColumns; ++c)
        others += shown[c];

    const int need = kMinSubject + others - available;
    if (need > 0) {
        // Sender and Real name give in proportion to what they can spare.
        const int roomSender = std::max(0, shown[kSender] - std::max(kMinShrunk, least[kSender]));
        const int roomRealName = std::max(0, shown[kRealName] - std::max(kMinShrunk, least[kRealName]));
        const int room = roomSender + roomRealName;
        if (room > 0) {
            const int take = std::min(need, room);
            // E.g. need 50, roomSender 60, roomRealName 40: take 50, Sender gives 50*60/100 = 30,
            // Real name the other 20; long long keeps the product from overflowing.
            const int takeSender = static_cast<int>(static_cast<long long>(take) * roomSender / room);
            shown[kSender] -= takeSender;
            shown[kRealName] -= take - takeSender;
            others -= take;
        }
    }
    // When shrinking could not cover need, Subject still gets its minimum, so the widths add up to
    // more than available and the list scrolls.
    shown[kSubject] = std::max({kMinSubject, least[kSubject], available - others});
    return shown;
}

ColumnFit::Widths ColumnFit::dragged(Widths preferred, int column, int oldWidth, int newWidth)
{
    if (column < 0 || column >= kColumns)
        return preferred;
    // Widening Subject by d narrows Sender by d, never below kMinDragged.
    if (column == kSubject)
        preferred[kSender] = std::max(kMinDragged, preferred[kSender] - (newWidth - oldWidth));
    else
        preferred[column] = std::max(kMinDragged, newWidth);
    return preferred;
}

} // namespace tarnwell
