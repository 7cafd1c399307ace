/*
 * Converts between a sender rule row and the editor's values: fromRow() reads the field,
 * condition, delete flag and text from the row's cells, checked() validates them on OK, and
 * writeRow() puts them back, storing the match text only when the condition takes one.
 */
#include "SenderRuleRow.h"

#include "RuleColumns.h"

#include "platform/ByteText.h"

namespace tarnwell {

const QStringList &SenderRule::fieldTexts()
{
    static const QStringList texts{"E-mail address", "Domain name", "Real name"};
    return texts;
}

const QStringList &SenderRule::suggestions()
{
    static const QStringList words{
        "bigbucks", "bulkemail", "business", "cableguys", "canceranswer", "careers", "cash", "casino",
        "clubmail", "credaid", "credaide", "credit", "directmail", "dontreply", "energy", "erotic",
        "floodgate", "fortune", "freedom", "freesoftware", "friend", "friends", "global", "golf",
        "gorgeousgirls", "health", "help", "helpcrdt", "homebiz", "hotbabe69", "important", "info",
        "internet", "market", "nobody", "opportunity", "platinum", "politics", "profit", "promotion",
        "psychic", "remove", "sales", "scoop", "selective.marketing", "sender", "sexy", "stop", "stopnow",
        "success", "video", "virtual", "wealth", "xxx"};
    return words;
}

SenderRule SenderRule::fromRow(const RuleTable &table, int row)
{
    SenderRule rule;
    // A cell naming none of the three field texts gives -1.
    rule.field = int(fieldTexts().indexOf(displayText(table.cell(row, SenderColumn::What))));
    rule.condition = conditionPosition(ConditionList::Sender, table.cell(row, SenderColumn::Condition));
    rule.deletes = table.isYes(row, SenderColumn::Delete);
    // The match text is read only for a condition that takes one, so a leftover Matches cell of a
    // textless condition is left out.
    if (conditionTakesText(rule.condition))
        rule.text = displayText(table.cell(row, SenderColumn::Matches));
    return rule;
}

Checked<SenderRule> SenderRule::checked() const
{
    const bool takesText = conditionTakesText(condition);
    if (takesText && isBlankEntry(text))
        return {std::nullopt, kSenderBlankError};
    SenderRule accepted = *this;
    accepted.text = takesText ? trimmedEntry(text) : QString();
    return {accepted, {}};
}

void SenderRule::writeRow(RuleTable &table, int row) const
{
    writeMark(table, row, SenderColumn::Delete, deletes);
    // value() gives an empty string for field -1, so the cell is cleared.
    table.setCell(row, SenderColumn::What, storedBytes(fieldTexts().value(field)));
    table.setCell(row, SenderColumn::Condition, conditionCell(ConditionList::Sender, condition));
    table.setCell(row, SenderColumn::Matches, conditionTakesText(condition) ? storedBytes(text) : QByteArray());
    fillEmptyHits(table, row);
}

void SenderRule::blockCountry(const QString &suffix)
{
    // Sets only the field, the condition and the text; the delete choice is left as it was.
    field = DomainName;
    condition = 4; // "Ends with"
    text = suffix;
}

} // namespace tarnwell
