/*
 * Compiles the sender rule table into rows that each name the part of the sender they read, then
 * judges a message against those rows in table order. compile picks the part from column 1 and the
 * condition. A row with an unknown part, or with a condition this table cannot evaluate, gets no
 * condition. qmarkThisSender hands each match to RuleScan, which builds the outcome and says when
 * to stop.
 */
#include "SenderRules.h"

#include "PreparedMessage.h"
#include "RuleScan.h"

#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTable.h"

namespace tarnwell {

namespace {

// "Is UPPERCASE" and the digit conditions look at an address without its domain.
bool looksAtLocalPart(Condition condition)
{
    return condition == Condition::IsUppercase || condition == Condition::AllNumeric
           || condition == Condition::HalfNumeric || condition == Condition::FirstCharNumeric;
}

SenderRules::Part partOf(QByteArrayView what, Condition condition)
{
    if (what == QByteArrayView("E-mail address"))
        return looksAtLocalPart(condition) ? SenderRules::Part::LocalPart : SenderRules::Part::Address;
    if (what == QByteArrayView("Domain name"))
        return SenderRules::Part::Domain;
    if (what == QByteArrayView("Real name"))
        return SenderRules::Part::RealName;
    // Any other column-1 text, a different capitalisation included, reads nothing.
    return SenderRules::Part::Nothing;
}

FoldedText textOf(SenderRules::Part part, PreparedMessage &message)
{
    switch (part) {
    case SenderRules::Part::Address:
        return message.sender();
    case SenderRules::Part::LocalPart:
        return message.senderLocalPart();
    case SenderRules::Part::Domain:
        return message.senderDomain();
    case SenderRules::Part::RealName:
        return message.realName();
    case SenderRules::Part::Nothing:
        break;
    }
    // This empty text is reached only for Part::Nothing.
    return {};
}

} // namespace

std::vector<SenderRules::Row> SenderRules::compile(const RuleTable &table)
{
    std::vector<Row> rows;
    const int end = scannedRowsEnd(table);
    for (int r = 1; r < end; ++r) {
        const Condition condition = table.condition(r);
        Row row;
        row.row = r;
        row.what = table.cell(r, SenderColumn::What);
        row.part = partOf(row.what, condition);
        const bool evaluated = row.part != Part::Nothing && tableEvaluates(RuleTableKind::Sender, condition);
        // Sender rows are never case-sensitive: the false makes every test read the uppercased
        // text.
        row.test = TextTest(evaluated ? condition : Condition::None, table.cell(r, SenderColumn::Matches), false);
        row.deletes = table.isYes(r, SenderColumn::Delete);
        // Only text conditions quote their pattern in the reason; shape conditions leave it out.
        row.withPattern = isTextCondition(condition);
        rows.push_back(std::move(row));
    }
    return rows;
}

CheckOutcome SenderRules::qmarkThisSender(RuleTable &table, const Rows &rows, PreparedMessage &message,
                                          ReasonList &reasons)
{
    RuleScan scan(table, reasons);
    for (const Row &row : rows) {
        // canMatch is tested first, so the sender part is not prepared for a row that cannot
        // match.
        if (!row.test.canMatch() || !row.test.holds(textOf(row.part, message)))
            continue;
        // The reason is passed as a function, which leaves building its text to RuleScan.
        scan.match(row.row, row.deletes, [&] {
            return Reason{row.what, conditionCellText(row.test.condition()).toByteArray(),
                          row.withPattern ? row.test.pattern() : QByteArray(), false};
        });
        // RuleScan decides whether a match ends the scan; the loop only obeys it.
        if (scan.stopped())
            break;
    }
    return scan.outcome();
}

} // namespace tarnwell
