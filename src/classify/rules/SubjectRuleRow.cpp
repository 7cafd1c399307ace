/*
 * Turns a subject rule table row into editor values and back, and checks those values in between.
 * fromRow reads each cell into a SubjectRule; checked refuses or trims the text; writeRow puts the
 * accepted values back into a row. The offered words are a separate fixed list for the editor.
 */
#include "SubjectRuleRow.h"

#include "RuleColumns.h"

#include "platform/ByteText.h"

namespace tarnwell {

const QStringList &SubjectRule::suggestions()
{
    // Built once, on the first call, and handed out by reference afterwards.
    static const QStringList words{
        "!!", "$$", "==", "adult site", "adults only", "advertise", "advertising", "bulk", "buy",
        "call 800", "dollar", "exciting", "extra income", "for only", "free", "guaranteed", "help wanted",
        "huge", "income", "incredible deal", "lottery", "make money", "market", "million", "MLM", "mlm",
        "naked", "nude", "offer", "opportunity", "please read", "profit", "read this", "rich", "save $",
        "secret", "sex", "spam", "specials", "weight", "win $", "women", "work at home", "XXX"};
    return words;
}

SubjectRule SubjectRule::fromRow(const RuleTable &table, int row)
{
    SubjectRule rule;
    // The stored condition cell becomes its position in the subject condition list, the form the
    // editor works with.
    rule.condition = conditionPosition(ConditionList::Subject, table.cell(row, SubjectColumn::What));
    rule.text = displayText(table.cell(row, SubjectColumn::Matches));
    rule.caseMatters = table.isYes(row, SubjectColumn::Case);
    rule.deletes = table.isYes(row, SubjectColumn::Delete);
    return rule;
}

Checked<SubjectRule> SubjectRule::checked() const
{
    // Only a condition that takes text needs one, so a shape condition with a blank text passes
    // and its text is kept as typed.
    if (conditionTakesText(condition) && isBlankEntry(text))
        return {std::nullopt, kSubjectBlankError};
    SubjectRule accepted = *this;
    // Only the accepted copy is trimmed; the object checked() was called on keeps its text
    // unchanged.
    accepted.text = trimmedEntry(text);
    return {accepted, {}};
}

void SubjectRule::writeRow(RuleTable &table, int row) const
{
    writeMark(table, row, SubjectColumn::Delete, deletes);
    table.setCell(row, SubjectColumn::What, conditionCell(ConditionList::Subject, condition));
    table.setCell(row, SubjectColumn::Matches, storedBytes(text));
    table.setCell(row, SubjectColumn::Case, yesNo(caseMatters));
    // Runs last so that a row that already has a hit count keeps it, and only an empty count cell
    // is filled.
    fillEmptyHits(table, row);
}

} // namespace tarnwell
