/*
 * Stores one rule table as rows of byte cells, each with an image, plus a list of column widths,
 * all kept at m_columns entries. Changes to cells other than hit counts, to images and to the
 * grid's shape call changed(), which takes a new revision from a counter shared by all tables.
 */
#include "RuleTable.h"

#include <algorithm>
#include <atomic>

namespace tarnwell {

namespace {
// Out-of-range reads return a reference to this shared empty array, so cell() can always return by
// reference.
const QByteArray kEmptyCell;
// Atomic, so tables changed on different threads still never draw the same revision.
std::atomic<quint64> lastRevision{0};
} // namespace

void RuleTable::changed()
{
    m_revision = ++lastRevision;
}

RuleTable::RuleTable(RuleTableKind kind)
    : m_kind(kind)
{
    // Starting from clear() also gives each new table a revision of its own.
    clear();
}

const QByteArray &RuleTable::cell(int row, int column) const
{
    if (!hasRow(row) || column < 0 || column >= m_columns)
        return kEmptyCell;
    return m_rows[size_t(row)].cells[column];
}

void RuleTable::setCell(int row, int column, const QByteArray &text)
{
    if (hasRow(row) && column >= 0 && column < m_columns) {
        m_rows[size_t(row)].cells[column] = text;
        // Judging raises hit counts all the time; they are never compiled.
        if (column != hitsColumn(m_kind))
            changed();
    }
}

Mark RuleTable::image(int row) const
{
    return hasRow(row) ? m_rows[size_t(row)].image : kNoMark;
}

void RuleTable::setImage(int row, Mark image)
{
    if (hasRow(row)) {
        m_rows[size_t(row)].image = image;
        changed();
    }
}

int RuleTable::columnWidth(int column) const
{
    return (column >= 0 && column < m_columns) ? m_widths[column] : 0;
}

void RuleTable::setColumnWidth(int column, int width)
{
    if (column >= 0 && column < m_columns)
        m_widths[column] = width;
}

void RuleTable::clear()
{
    changed();
    // m_columns is set before emptyRow() is called, since emptyRow() sizes its cells from it.
    m_columns = gridColumnCount(m_kind);
    m_widths = QList<int>(m_columns, kDefaultColumnWidth);
    m_rows.assign(2, emptyRow());
    m_rows[0].cells = gridHeadings(m_kind);
}

bool RuleTable::holdsOnlyPlaceholder() const
{
    return ruleRowCount() == 1 && cell(1, 1).isEmpty();
}

RuleTable::Row RuleTable::emptyRow() const
{
    return Row{QList<QByteArray>(m_columns), kNoMark};
}

void RuleTable::resize(int columns, int rows)
{
    changed();
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    m_columns = columns;
    m_widths.resize(columns, kDefaultColumnWidth);
    // Existing rows are cut or padded first; rows added after that are made with the new column
    // count.
    for (Row &row : m_rows)
        row.cells.resize(columns);
    m_rows.resize(size_t(rows), emptyRow());
}

void RuleTable::insertRows(int at, int count)
{
    changed();
    at = std::clamp(at, 0, rowCount());
    if (count > 0)
        m_rows.insert(m_rows.begin() + at, size_t(count), emptyRow());
}

void RuleTable::removeRow(int row)
{
    changed();
    if (hasRow(row))
        m_rows.erase(m_rows.begin() + row);
}

void RuleTable::insertColumns(int at, int count)
{
    if (count <= 0)
        return;
    at = std::clamp(at, 0, m_columns);
    for (Row &row : m_rows)
        row.cells.insert(at, count, QByteArray());
    m_widths.insert(at, count, kDefaultColumnWidth);
    m_columns += count;
    changed();
}

void RuleTable::removeColumnsFrom(int column)
{
    // Cuts off the columns from column on while keeping every row; a column outside the grid
    // changes nothing.
    if (column >= 0 && column < m_columns)
        resize(column, rowCount());
}

} // namespace tarnwell
