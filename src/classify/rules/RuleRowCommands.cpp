/*
 * Edits the rows of a rule table as wholes: a row is copied out as its cells plus its image and
 * put back cell by cell, which is how moving and sorting shuffle rules without touching row 0, the
 * headings. Deleting and moving do nothing for a row outside 1 to rowCount()-1.
 */
#include "RuleRowCommands.h"

#include "RuleColumns.h"

#include "platform/ByteText.h"

#include <algorithm>
#include <vector>

namespace tarnwell {

namespace {

struct RowCopy
{
    QList<QByteArray> cells;
    Mark image;
};

RowCopy copyRow(const RuleTable &table, int row)
{
    RowCopy copy{{}, table.image(row)};
    for (int column = 0; column < table.columnCount(); ++column)
        copy.cells.append(table.cell(row, column));
    return copy;
}

void putRow(RuleTable &table, int row, const RowCopy &copy)
{
    for (int column = 0; column < copy.cells.size(); ++column)
        table.setCell(row, column, copy.cells[column]);
    table.setImage(row, copy.image);
}

qint64 hitCount(const QByteArray &cell)
{
    bool ok = false;
    const qint64 hits = cell.toLongLong(&ok);
    // A cell that is no number sorts as 0.
    return ok ? hits : 0;
}

int matchesColumn(RuleTableKind kind)
{
    return kind == RuleTableKind::Sender ? SenderColumn::Matches : SubjectColumn::Matches;
}

} // namespace

int insertRowAt(RuleTable &table, int currentRow)
{
    if (table.holdsOnlyPlaceholder())
        return 1;
    // Example: with rules in rows 1 to 3 (rowCount 4), current row 2 puts the new row at 2 and
    // pushes the old one to 3; current row 0 or 7 appends at row 4.
    const int row = (currentRow >= 1 && currentRow < table.rowCount()) ? currentRow : table.rowCount();
    table.insertRows(row);
    return row;
}

void deleteRuleRow(RuleTable &table, int row)
{
    if (row < 1 || row >= table.rowCount())
        return;
    if (table.ruleRowCount() > 1) {
        table.removeRow(row);
        return;
    }
    // The last rule row is blanked in place instead of removed, so the table keeps a row 1.
    putRow(table, row, RowCopy{QList<QByteArray>(table.columnCount()), kNoMark});
}

int moveRuleRow(RuleTable &table, int row, int delta)
{
    const int other = row + delta;
    // Example: row 1 with delta -1 gives other 0, the headings, so the rule stays at row 1.
    if (row < 1 || row >= table.rowCount() || other < 1 || other >= table.rowCount())
        return row;
    const RowCopy moving = copyRow(table, row);
    putRow(table, row, copyRow(table, other));
    putRow(table, other, moving);
    return other;
}

void sortRuleRows(RuleTable &table, int column, bool ascending)
{
    std::vector<RowCopy> rows;
    for (int row = 1; row < table.rowCount(); ++row)
        rows.push_back(copyRow(table, row));
    const bool numeric = column == hitsColumn(table.kind());
    auto before = [&](const RowCopy &a, const RowCopy &b) {
        if (numeric)
            return hitCount(a.cells.value(column)) < hitCount(b.cells.value(column));
        return displayText(a.cells.value(column)).compare(displayText(b.cells.value(column)), Qt::CaseInsensitive) < 0;
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const RowCopy &a, const RowCopy &b) { return ascending ? before(a, b) : before(b, a); });
    // Each sorted copy is written back over rows 1 onward; the row count never changes.
    for (int row = 1; row < table.rowCount(); ++row)
        putRow(table, row, rows[size_t(row - 1)]);
}

bool isSortableColumn(RuleTableKind kind, int column)
{
    if (column == hitsColumn(kind) || column == matchesColumn(kind))
        return true;
    return kind == RuleTableKind::WhiteList && column == WhiteListColumn::What;
}

bool isEditableColumn(RuleTableKind kind, int column)
{
    if (column == hitsColumn(kind))
        return true;
    return kind != RuleTableKind::Header && column == matchesColumn(kind);
}

bool isValidHitCount(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    // toLongLong refuses a digit run too long for qint64, such as twenty nines, which the digit
    // loop alone would pass.
    text.toLongLong(&ok);
    return ok;
}

} // namespace tarnwell
