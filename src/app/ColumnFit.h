#pragma once

#include <array>

namespace tarnwell {

// How the message list's five columns share the visible width. The Subject column
// takes whatever the other four leave, so the Date column is never pushed out of
// sight and a wider window shows more of each subject. When the window is too narrow
// for that, Sender and Real name give up width first (their preferred widths are kept
// for when it widens again); only below that does the list scroll sideways. Size and
// Date are short texts of one form, so their columns are never narrower than their
// texts.
struct ColumnFit
{
    static constexpr int kColumns = 5;
    static constexpr int kSubject = 0;
    static constexpr int kSender = 1;
    static constexpr int kRealName = 2;
    static constexpr int kMinSubject = 100;
    static constexpr int kMinShrunk = 60;
    // Nothing is dragged narrower than this.
    static constexpr int kMinDragged = 20;

    using Widths = std::array<int, kColumns>;

    // The widths shown for the preferred widths in `available` pixels. No column is
    // made narrower than its `least` width (what its heading and texts need).
    static Widths fit(const Widths &preferred, int available, const Widths &least = {});

    // The preferred widths after the user dragged `column` from oldWidth to newWidth.
    // Widening the Subject column moves its border into the Sender column.
    static Widths dragged(Widths preferred, int column, int oldWidth, int newWidth);
};

} // namespace tarnwell
