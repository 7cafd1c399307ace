/*
 * Compiles the white-list table and finds the first row that a message meets, returning that row's
 * stored mark. Domain, address and real-name rows apply a fixed comparison to column 2. Subject,
 * any-header and named-field rows use the row's own condition and Case setting. qIsInException
 * walks the rows in table order, bumps the matched row in the table, and records a white-list
 * reason through ReasonList::whyExcept.
 */
#include "WhiteList.h"

#include "PreparedMessage.h"
#include "ReasonList.h"

#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTable.h"
#include "classify/rules/RuleTableEdits.h"
#include "classify/text/AsciiCase.h"
#include "base/BlankText.h"

namespace tarnwell {

namespace {

// Ties a column-1 name to its form and to the fixed condition used for that form.
struct AddressForm
{
    QByteArrayView what;
    WhiteList::Form form;
    Condition condition;
};

// These rows compare column 2 alone: column 1 is written as "Equals" but not used.
constexpr AddressForm kAddressForms[] = {
    {"Domain name", WhiteList::Form::DomainName, Condition::EndsWith},
    {"E-mail address", WhiteList::Form::EmailAddress, Condition::StartsWith},
    {"Real name", WhiteList::Form::RealName, Condition::StartsWith},
};

// The condition word written in the reasons for the three address forms, whatever comparison their
// test really makes.
constexpr QByteArrayView kEquals = "Equals";

} // namespace

std::vector<WhiteList::Row> WhiteList::compile(const RuleTable &table)
{
    std::vector<Row> rows;
    // A blank row is skipped here rather than ending the scan, so rows below it are still
    // compiled.
    for (int r = 1; r < table.rowCount(); ++r) {
        const QByteArray &what = table.cell(r, WhiteListColumn::What);
        if (isBlankText(what))
            continue;
        Row row;
        row.row = r;
        row.what = what;
        // row.image is what qIsInException returns when this row matches.
        row.image = friendImage(table, r);
        const QByteArray &matches = table.cell(r, WhiteListColumn::Matches);
        bool addressForm = false;
        for (const AddressForm &f : kAddressForms) {
            if (what == f.what) {
                row.form = f.form;
                row.test = TextTest(f.condition, matches, false);
                addressForm = true;
            }
        }
        if (!addressForm) {
            if (what == "Subject") {
                row.form = Form::Subject;
            } else if (what == "Any Header") {
                row.form = Form::AnyHeader;
            } else {
                row.form = Form::Field;
                // A trailing colon is dropped, so "Reply-To:" and "Reply-To" look up the same
                // field.
                row.fieldName = what.endsWith(':') ? what.chopped(1) : what;
            }
            const Condition condition = table.condition(r);
            // Only these forms read the condition and Case columns; the address forms are always
            // case-insensitive.
            row.test = TextTest(tableEvaluates(RuleTableKind::WhiteList, condition) ? condition : Condition::None,
                                matches, table.isYes(r, WhiteListColumn::Case));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<Mark> WhiteList::qIsInException(RuleTable &table, const Rows &rows, PreparedMessage &message,
                                               ReasonList &reasons)
{
    for (const Row &row : rows) {
        if (matches(row, message, reasons)) {
            // The first matching row wins; later rows are not tested, even in explanation mode.
            BumpUpGrid(table, row.row, reasons.explanationMode());
            return row.image;
        }
    }
    return std::nullopt;
}

bool WhiteList::matches(const Row &row, PreparedMessage &message, ReasonList &reasons)
{
    const TextTest &test = row.test;
    const QByteArrayView condition = conditionCellText(test.condition());
    switch (row.form) {
    case Form::DomainName:
    case Form::EmailAddress:
    case Form::RealName: {
        const FoldedText text = row.form == Form::RealName ? message.realName() : message.sender();
        if (!test.holds(text))
            return false;
        reasons.whyExcept(row.what, kEquals, false, test.pattern());
        return true;
    }
    case Form::Subject:
        if (!test.holds(message.subject()))
            return false;
        reasons.whyExcept(row.what, condition, test.caseSensitive(), test.pattern());
        return true;
    case Form::AnyHeader: {
        // The byte-pair pretest rejects most rows before any line is scanned. If a sampled pair of
        // the uppercased pattern is missing from every examined line, no line can hold the
        // pattern.
        if (!test.canMatch() || !test.mayOccurIn(message.linePairs()))
            return false;
        bool matched = false;
        for (int line = 0; line < message.examinedLineCount(); ++line) {
            if (!test.holds(message.foldedLine(line)))
                continue;
            matched = true;
            // Outside explanation mode the first matching line is enough. In explanation mode
            // every matching line gets its own reason.
            if (!reasons.explanationMode())
                break;
            reasons.whyExcept("Any Header " + message.line(line).toByteArray(), condition, test.caseSensitive(),
                              test.pattern());
        }
        return matched;
    }
    case Form::Field: {
        if (!test.canMatch())
            return false;
        const QByteArray value = message.field(row.fieldName);
        // The field value is uppercased here on every call, outside PreparedMessage's caches.
        if (!test.holds(FoldedText{value, upperCase(value)}))
            return false;
        reasons.whyExcept(row.what + ' ' + value, condition, test.caseSensitive(), test.pattern());
        return true;
    }
    }
    // Reached only when form holds a value outside the enum.
    return false;
}

} // namespace tarnwell
