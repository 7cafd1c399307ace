/*
 * Gives message rows their marks, either on request through MarkForDeletion or as rows arrive
 * during a check run through judgeArrivedRow. Arrived rows queue in m_arrived. They are judged in
 * order once every enabled optional check is ready for them, and each check's ready listener
 * retries the queue. A request first judges the whole queue, waiting where needed. judgeCall
 * compiles the four rule tables, prepares the optional checks and judges its rows. m_depth counts
 * calls nested inside a check that waits; a nested call gets its own message buffer and leaves
 * queued rows alone. judgedMark applies the steps in order and stops at the first delete outside
 * explanation mode.
 */
#include "Classifier.h"

#include "KnownSpammerCheck.h"
#include "MessageSource.h"
#include "SizeCheck.h"

#include "classify/rules/RuleTables.h"
#include "classify/rules/SpamOptions.h"

#include <optional>
#include <utility>

namespace tarnwell {

namespace {

// Raises the counter for the lifetime of one judging call and lowers it on every exit path, early
// returns included. Copying is forbidden so the counter changes exactly once each way.
class DepthGuard
{
public:
    explicit DepthGuard(int &depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &m_depth;
};

} // namespace

Classifier::Classifier(const Parts &parts) : m_parts(parts) {}

Classifier::Compiled Classifier::compile()
{
    RuleTables &tables = m_parts.tables;
    return {m_whiteList.rows(tables.gridExcept), m_subjectRules.rows(tables.gridSubject),
            m_senderRules.rows(tables.gridFrom), m_headerRules.rows(tables.gridHeader)};
}

void Classifier::setOptionalChecks(const OptionalChecks &checks)
{
    m_checks = checks;
    // Only the checks present get a listener. Each answer retries the queue without waiting, so
    // rows whose lookups are now done get judged.
    for (MessageCheck *check : {checks.nonAscii, checks.unknownDomain, checks.subjectSpelling}) {
        if (check)
            check->setReadyListener([this] { judgeArrivedRows(false); });
    }
}

template<typename F>
void Classifier::forEachCheckOn(F &&f)
{
    const SpamOptions &options = m_parts.options;
    // A check takes part only when its option is on and its object exists; optionalCheck tests the
    // same pairs.
    const std::pair<bool, MessageCheck *> checks[] = {{options.asciiOn, m_checks.nonAscii},
                                                      {options.validDomains, m_checks.unknownDomain},
                                                      {options.spellOn, m_checks.subjectSpelling}};
    for (const auto &[on, check] : checks) {
        if (on && check)
            f(*check);
    }
}

void Classifier::MarkForDeletion(int index)
{
    // Queued rows are judged first, waiting as needed, so a request never overtakes rows that
    // arrived earlier.
    judgeArrivedRows(true);
    judgeCall(index);
    // The second pass over all rows ends the check run whose rows arrived one by one.
    if (index == kAllRows && m_depth == 0)
        m_inCheckRun = false;
}

void Classifier::judgeArrivedRow(int index)
{
    // An index outside the list is ignored and nothing is queued.
    if (index < 0 || index >= m_parts.messages.messageCount())
        return;
    // The first row of a listing: a check run begins.
    if (index == 0 && m_depth == 0) {
        m_inCheckRun = true;
        forEachCheckOn([](MessageCheck &check) { check.beginNotices(); });
    }
    m_arrived.push_back(index);
    // Lookups for this row start at once, before it waits in the queue.
    forEachCheckOn([&](MessageCheck &check) { check.prepare(m_parts.messages, index, index); });
    judgeArrivedRows(false);
}

bool Classifier::isReady(int index)
{
    bool ready = true;
    // The message is fetched only when some enabled check is asked, and at most once.
    std::optional<MessageInput> input;
    forEachCheckOn([&](MessageCheck &check) {
        if (!ready)
            return;
        if (!input)
            input = m_parts.messages.message(index);
        ready = check.isReadyFor(*input);
    });
    return ready;
}

void Classifier::judgeArrivedRows(bool wait)
{
    // Inside a judgement that waits, the rows go on waiting for it.
    if (m_depth > 0)
        return;
    while (!m_arrived.empty()) {
        const int index = m_arrived.front();
        if (index >= m_parts.messages.messageCount()) {
            m_arrived.clear(); // the list was emptied
            return;
        }
        // Without wait, the first row that is not ready stops the loop, so later rows never
        // overtake it. For example, with rows 3 and 4 queued and row 3 still waiting for an
        // answer, row 4 waits too even if it is ready.
        if (!wait && !isReady(index))
            return;
        m_arrived.pop_front();
        judgeCall(index);
    }
}

void Classifier::judgeCall(int index)
{
    // A check that waits for the network lets other commands run, and one of them may
    // judge again: that nested call gets buffers of its own.
    std::optional<PreparedMessage> nested;
    PreparedMessage &message = m_depth == 0 ? m_prepared : nested.emplace();
    const DepthGuard depth(m_depth);

    // The slot is the same for every row of one call: ask once, and only if needed.
    std::optional<int> slot;
    Call call{message, compile(), [&] {
                  if (!slot)
                      slot = m_parts.currentSlot ? m_parts.currentSlot() : 0;
                  return *slot;
              }};

    MessageSource &messages = m_parts.messages;
    // A negative index covers all rows, from 0 to count-1. With an empty list last is -1, so the
    // first <= last test below fails and nothing is prepared.
    const int first = index >= 0 ? index : 0;
    const int last = index >= 0 ? index : messages.messageCount() - 1;
    // Only the outermost call, at depth 1 once the guard has counted it, begins judging and
    // prepares the checks; nested calls skip this step.
    if (m_depth == 1) {
        forEachCheckOn([&](MessageCheck &check) {
            // Outside a check run, each outermost call opens a new notice period; inside one, the
            // period opened by row 0 goes on.
            if (!m_inCheckRun)
                check.beginNotices();
            check.beginJudging();
            if (first <= last && last < messages.messageCount())
                check.prepare(messages, first, last);
        });
    }

    if (index >= 0) {
        if (index < m_parts.messages.messageCount())
            judge(index, call);
        return;
    }
    for (int i = 0; i < m_parts.messages.messageCount(); ++i)
        judge(i, call);
}

void Classifier::judge(int index, Call &call)
{
    // Set by optionalCheck and cleared here once the tables are compiled again for this row.
    if (call.waited) {
        call.compiled = compile();
        call.waited = false;
    }
    MessageSource &messages = m_parts.messages;
    // The buffer is reset to this row, replacing the previous row's data.
    call.message.reset(messages.message(index));
    // The row's current mark is the starting value, so a row that no step matches keeps the mark
    // it had.
    const Mark mark = judgedMark(messages.mark(index), call);
    // The list may have been emptied while a check waited.
    if (index < messages.messageCount())
        messages.setMark(index, mark);
}

Mark Classifier::judgedMark(Mark mark, Call &call)
{
    RuleTables &tables = m_parts.tables;
    const SpamOptions &options = m_parts.options;
    PreparedMessage &message = call.message;
    const Compiled &compiled = call.compiled;
    const bool explaining = m_reasons.explanationMode();

    // A white-list hit returns its friend image at once and skips every later step.
    if (const std::optional<Mark> friendImage =
            WhiteList::qIsInException(tables.gridExcept, *compiled.whiteList, message, m_reasons))
        return *friendImage;

    // With white-list-only on, every sender not on the white list is marked for deletion and no
    // other rule is consulted.
    if (options.whiteListOnly) {
        m_reasons.whyAdd(true, "Sender", "not on", "white list (exceptions)", false);
        return kDeleteMark;
    }

    // A delete outcome is never weakened; outside explanation mode it ends the checks.
    const auto finished = [&](CheckOutcome outcome) {
        // For example, a question match after a delete keeps the delete, while a delete match
        // after a question replaces it.
        if (outcome.matched) {
            if (outcome.deletes)
                mark = kDeleteMark;
            else if (mark != kDeleteMark)
                mark = kQuestionMark;
        }
        return !explaining && mark == kDeleteMark;
    };

    // || short-circuits, so once finished returns true, the later checks are not evaluated at all.
    if (finished(tooBigSmall(message.input().size, options, m_reasons))
        || finished(SubjectRules::qMarkThisSubject(tables.gridSubject, *compiled.subject, message, m_reasons))
        || finished(SenderRules::qmarkThisSender(tables.gridFrom, *compiled.sender, message, m_reasons))
        || finished(HeaderRules::qMarkThisHeader(tables.gridHeader, *compiled.header, message, m_reasons,
                                                 call.currentSlot))
        || finished(optionalCheck(options.asciiOn, m_checks.nonAscii, call))
        || finished(optionalCheck(options.validDomains, m_checks.unknownDomain, call))
        || finished(optionalCheck(options.spellOn, m_checks.subjectSpelling, call)))
        return mark;

    // The blacklist runs only when no earlier step ended the checks. It turns a question or no
    // mark into kBlacklistMark but leaves a delete as it is.
    if (options.knownSpammers && checkKnownSpammer(m_parts.knownList, message.input().sender, m_reasons).matched
        && mark != kDeleteMark)
        mark = kBlacklistMark;
    return mark;
}

CheckOutcome Classifier::optionalCheck(bool on, MessageCheck *check, Call &call)
{
    if (!on || !check)
        return CheckOutcome::noMatch();
    // Once set, the flag stays until judge recompiles before the next row.
    call.waited = call.waited || check->mayWait();
    return check->check(call.message, m_reasons);
}

} // namespace tarnwell
