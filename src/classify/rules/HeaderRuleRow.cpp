/*
 * Converts between a header rule table row and the header editor's values. fromRow reads the
 * "What" and "Matches" cells and recognises two fixed Matches texts and one fixed What text as the
 * three kinds other than HeaderText. writeRow writes those fixed texts back in place of the
 * condition and text. An own-address rule keeps its address and mailbox slot together in Matches,
 * as the address, the mailbox tail and the slot number, and fromRow splits them apart again.
 * checked rejects a blank text, and blockCountry turns the values into a plain header text rule.
 */
#include "HeaderRuleRow.h"

#include "RuleColumns.h"

#include "platform/ByteText.h"

namespace tarnwell {

namespace {

// fromRow looks for these three texts and writeRow writes them, so each must stay the same in both
// directions or saved rules change kind.
constexpr QLatin1StringView kReplyToMatches{"does not match Reply-to"};
constexpr QLatin1StringView kEqualsToMatches{"equals To field"};
constexpr QLatin1StringView kOwnAddressWhat{"To does not contain"};

QString withoutMailboxTail(const QString &text)
{
    const qsizetype tail = text.indexOf(HeaderRule::kMailboxTail);
    return tail < 0 ? text : text.left(tail);
}

} // namespace

const QStringList &HeaderRule::suggestions()
{
    static const QStringList texts{"X-1",
                                   "X-Advertisement",
                                   "X-Apparently-From",
                                   "X-Authentication-Warning",
                                   "X-BulkEmail",
                                   "X-Distribution: Bulk",
                                   "X-Distribution: Mass",
                                   "X-Distribution: Moderate",
                                   "X-Mailer: Emailer Platinum",
                                   "X-Mailer: Extractor",
                                   "X-Mailer: eMarksman",
                                   "X-Mailer: Floodgate",
                                   "X-Mailer: Group Mail",
                                   "X-Mailer: Millennium Mailer",
                                   "X-Removal",
                                   "X-Sender: News Breaker"};
    return texts;
}

HeaderRule HeaderRule::fromRow(const RuleTable &table, int row)
{
    HeaderRule rule;
    // The fixed texts are compared with the display texts, while the condition position is looked
    // up from the raw cell bytes.
    const QString what = displayText(table.cell(row, HeaderColumn::What));
    const QString matches = displayText(table.cell(row, HeaderColumn::Matches));
    rule.condition = conditionPosition(ConditionList::Header, table.cell(row, HeaderColumn::What));
    rule.text = matches;
    rule.caseMatters = table.isYes(row, HeaderColumn::Case);
    rule.deletes = table.isYes(row, HeaderColumn::Delete);
    // Matches is tested before What, so a row with a fixed Matches text is never an own-address
    // rule. A row that fits none of the three stays HeaderText with Matches as its text.
    if (matches == kReplyToMatches || matches == kEqualsToMatches) {
        rule.text.clear();
        rule.kind = matches == kReplyToMatches ? Kind::ReplyToMismatch : Kind::SenderEqualsTo;
    } else if (what.contains(kOwnAddressWhat)) {
        rule.text.clear();
        rule.kind = Kind::OwnAddressMissing;
        rule.toText = withoutMailboxTail(matches);
        // The slot is the number after the last '#': "x - MailBox #7" gives 7. No '#' gives 0, and
        // so does a tail with no number after it, because toInt yields 0 for text that is not a
        // number.
        const qsizetype hash = matches.lastIndexOf(QLatin1Char('#'));
        rule.mailboxSlot = hash < 0 ? 0 : matches.mid(hash + 1).toInt();
    }
    return rule;
}

Checked<HeaderRule> HeaderRule::checked() const
{
    // Only the text each kind uses is tested; the Reply-To and equals-To kinds take no text and
    // always pass.
    if (kind == Kind::HeaderText && isBlankEntry(text))
        return {std::nullopt, kHeaderBlankError};
    if (kind == Kind::OwnAddressMissing && isBlankEntry(toText))
        return {std::nullopt, kHeaderToBlankError};
    return {*this, {}};
}

void HeaderRule::writeRow(RuleTable &table, int row) const
{
    writeMark(table, row, HeaderColumn::Delete, deletes);
    // A condition of -1 gives an empty What cell.
    QByteArray what = conditionCell(ConditionList::Header, condition);
    QString matches = text;
    bool matchCase = caseMatters;
    switch (kind) {
    case Kind::HeaderText:
        break;
    case Kind::ReplyToMismatch:
    case Kind::SenderEqualsTo:
        // For the special kinds the fixed texts replace the condition and the text, and Case is
        // written as "No" whatever caseMatters holds.
        what = "Sender";
        matches = kind == Kind::ReplyToMismatch ? QString(kReplyToMatches) : QString(kEqualsToMatches);
        matchCase = false;
        break;
    case Kind::OwnAddressMissing:
        what = QByteArray(kOwnAddressWhat.data(), kOwnAddressWhat.size());
        matches = withoutMailboxTail(toText) + kMailboxTail
                  + (mailboxSlot > 0 ? QString::number(mailboxSlot) : QString());
        matchCase = false;
        break;
    }
    table.setCell(row, HeaderColumn::What, what);
    table.setCell(row, HeaderColumn::Matches, storedBytes(matches));
    table.setCell(row, HeaderColumn::Case, yesNo(matchCase));
    // This runs last and fills only an empty Hits cell, so rewriting an existing row keeps its
    // count.
    fillEmptyHits(table, row);
}

void HeaderRule::blockCountry(const QString &suffix)
{
    kind = Kind::HeaderText;
    // Position 4 is the fifth text condition. With case ignored, ".CN" also matches a header
    // ending in ".cn".
    condition = 4; // "Ends with"
    text = suffix;
    caseMatters = false;
}

} // namespace tarnwell
