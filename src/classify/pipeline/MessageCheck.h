#pragma once

#include "CheckOutcome.h"

#include <functional>

namespace tarnwell {

class MessageSource;
class PreparedMessage;
class ReasonList;
struct MessageInput;

// A check of the pipeline that is not a rule table: non-English characters
// (CheckNonAscii), the unknown domain (CheckDomain) and the subject spelling
// (checkSubjectSpelling). The classifier calls each at its step, only while its
// option is on; the check records its own reason when it matches and reads the
// options that choose its mark itself.
class MessageCheck
{
public:
    virtual ~MessageCheck() = default;
    virtual CheckOutcome check(PreparedMessage &message, ReasonList &reasons) = 0;
    // Whether the check runs the event loop while it works (a lookup on the network),
    // so that other commands, rule edits among them, may run meanwhile.
    virtual bool mayWait() const { return false; }

    // Rows first to last are about to be judged: a check that looks things up may
    // start all their lookups now, so that they run side by side.
    virtual void prepare(const MessageSource &, int /*first*/, int /*last*/) {}
    // The start of an outermost judging call.
    virtual void beginJudging() {}
    // What a check tells the user once (a status text) may be told again from here
    // on: at the start of a check run, whose rows and second pass are many calls, and
    // at the start of any other outermost call (Auto mark, an explanation).
    virtual void beginNotices() {}
    // Whether the check can judge the message without waiting, and whom to tell
    // when something it waited for has come.
    virtual bool isReadyFor(const MessageInput &) { return true; }
    virtual void setReadyListener(std::function<void()>) {}
};

// The checks plugged into steps 7, 8 and 9; an absent one never matches.
struct OptionalChecks
{
    MessageCheck *nonAscii = nullptr;        // "Ascii"/"QMonitor"
    MessageCheck *unknownDomain = nullptr;   // "Known"/"Valid"
    MessageCheck *subjectSpelling = nullptr; // "Spell"/"QSpell"
};

} // namespace tarnwell
