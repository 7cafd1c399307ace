/*
 * Turns a white-list table row into editor values and back. The What cell picks one of three
 * kinds: an address, a domain, or a header line named by its position in lineTexts. checked
 * refuses a blank text with a message for that kind and brings the friend image into range, and
 * writeRow rebuilds every cell from the kind, so the condition only counts for header lines.
 */
#include "WhiteListRuleRow.h"

#include "RuleColumns.h"
#include "RuleTableEdits.h"

#include "platform/ByteText.h"

namespace tarnwell {

namespace {
constexpr QLatin1StringView kAddressWhat{"E-mail address"};
constexpr QLatin1StringView kDomainWhat{"Domain name"};
} // namespace

const QStringList &WhiteListRule::lineTexts()
{
    static const QStringList texts{"Subject:", "CC:", "Reply-To:", "To:", "Any Header"};
    return texts;
}

WhiteListRule WhiteListRule::fromRow(const RuleTable &table, int row)
{
    WhiteListRule rule;
    const QString what = displayText(table.cell(row, WhiteListColumn::What));
    rule.text = displayText(table.cell(row, WhiteListColumn::Matches));
    if (what == kDomainWhat) {
        rule.kind = Kind::Domain;
    } else if (what == kAddressWhat) {
        rule.kind = Kind::Address;
    } else {
        rule.kind = Kind::HeaderLine;
        rule.line = what == QLatin1String("Subject") ? 0 : int(lineTexts().indexOf(what));
    }
    rule.condition = conditionPosition(ConditionList::WhiteList, table.cell(row, WhiteListColumn::Condition));
    rule.caseMatters = table.isYes(row, WhiteListColumn::Case);
    rule.friendImage = tarnwell::friendImage(table, row);
    return rule;
}

Checked<WhiteListRule> WhiteListRule::checked() const
{
    if (isBlankEntry(text)) {
        switch (kind) {
        case Kind::Address:
            return {std::nullopt, kWhiteListEmailBlankError};
        case Kind::Domain:
            return {std::nullopt, kWhiteListDomainBlankError};
        case Kind::HeaderLine:
            return {std::nullopt, kWhiteListLineBlankError};
        }
    }
    WhiteListRule accepted = *this;
    // An image outside the friend range becomes the first friend image, so a written row always
    // names a friend image.
    if (!isFriendImage(accepted.friendImage))
        accepted.friendImage = kFirstFriendImage;
    return {accepted, {}};
}

void WhiteListRule::writeRow(RuleTable &table, int row) const
{
    // value() gives an empty string for a line outside the list, for example -1.
    QString what = lineTexts().value(line);
    QByteArray conditionText = conditionCell(ConditionList::WhiteList, condition);
    // Address and domain rows always store "Equals", whatever condition the editor holds.
    if (kind != Kind::HeaderLine) {
        what = kind == Kind::Address ? QString(kAddressWhat) : QString(kDomainWhat);
        conditionText = "Equals";
    }
    table.setCell(row, WhiteListColumn::What, storedBytes(what));
    table.setCell(row, WhiteListColumn::Condition, conditionText);
    table.setCell(row, WhiteListColumn::Matches, storedBytes(text));
    table.setCell(row, WhiteListColumn::Case, yesNo(caseMatters));
    fillEmptyHits(table, row);
    // The image number is written before refreshImage, which runs last after every other cell.
    table.setCell(row, WhiteListColumn::ImageNumber, QByteArray::number(friendImage));
    refreshImage(table, row);
}

} // namespace tarnwell
