#pragma once

#include <QString>

namespace tarnwell {

struct GeneralOptions;

// A mailbox where automatic deletion held back: more of its messages were marked
// than the general options allow to delete without asking.
struct SafetyStop
{
    int slot = 0;
    int marked = 0;
    int messages = 0;
    QString userName;
    QString server;
    int percent = 0; // the limit that was passed

    // What the status bar and tarnwell-cli watch say.
    QString explanation() const;
};

// Whether deleting `marked` of a mailbox's `messages` unasked is more than the
// options allow: more than SafetyPercent % of them, once it holds SafetyMinimum.
// A rule that suddenly matches everything then costs nothing.
bool passesSafetyLimit(int marked, int messages, const GeneralOptions &options);

} // namespace tarnwell
