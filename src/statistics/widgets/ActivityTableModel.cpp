/*
 * Presents one activity table from the shared ActivityStatistics as a Qt item model without
 * copying cells. Each cell is fetched through tableCell on demand, and the model keeps only
 * m_order, a permutation of the statistics' row positions. reload resets that permutation to the
 * identity after the statistics change. sort reorders it by one integer key per row, built from
 * the column's sort kind. Headings, alignment and sort kinds come from tableColumns for the table.
 */
#include "ActivityTableModel.h"

#include "statistics/ActivityStatistics.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace tarnwell {

ActivityTableModel::ActivityTableModel(ActivityStatistics &stats, ActivityTable table, QObject *parent)
    : QAbstractTableModel(parent), m_stats(stats), m_table(table)
{
    // Fills m_order at once, so a fresh model shows the statistics' current rows without a
    // separate reload call.
    reload();
}

void ActivityTableModel::reload()
{
    beginResetModel();
    // Resize then iota gives 0..n-1, e.g. 4 rows become {0,1,2,3}, discarding any earlier sort;
    // doing it between begin and end reset makes views drop their cached rows.
    m_order.resize(tableRows(m_stats, m_table));
    std::iota(m_order.begin(), m_order.end(), qsizetype(0));
    endResetModel();
}

int ActivityTableModel::rowCount(const QModelIndex &parent) const
{
    // Never fewer than one top-level row: with no data a single row is reported, and cellText
    // leaves its cells empty; no row has children.
    return parent.isValid() ? 0 : int(std::max<qsizetype>(1, m_order.size()));
}

int ActivityTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(tableColumns(m_table).size());
}

QString ActivityTableModel::cellText(int row, int column) const
{
    // Covers the placeholder row reported when m_order is empty, as well as any out-of-range row.
    if (row < 0 || row >= m_order.size())
        return {};
    // The displayed row is mapped through m_order to the statistics' own row position.
    return tableCell(m_stats, m_table, m_order.at(row), column);
}

QVariant ActivityTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool right = tableColumns(m_table).value(index.column()).rightAligned;
        return int((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

QVariant ActivityTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tableColumns(m_table).value(section).heading;
    // Makes the first click on a heading sort ascending.
    if (orientation == Qt::Horizontal && role == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ActivityTableModel::sort(int column, Qt::SortOrder order)
{
    const QList<TableColumn> &columns = tableColumns(m_table);
    // Unknown columns and tables of zero or one row are left alone, since there is nothing to
    // reorder.
    if (column < 0 || column >= columns.size() || m_order.size() < 2)
        return;
    // One key per row; texts are few and recur, so each distinct one is ranked once.
    const qsizetype rows = tableRows(m_stats, m_table);
    QList<qint64> keys(rows);
    const ColumnSort kind = columns.at(column).sort;
    if (kind == ColumnSort::Text) {
        // Ranks each distinct text once: caseless order first, then plain comparison breaks ties,
        // so {"beta","Alpha","alpha"} ranks Alpha 0, alpha 1, beta 2, and case variants never
        // share a key.
        QHash<QString, qint64> ranks;
        for (qsizetype row = 0; row < rows; ++row)
            ranks.insert(tableCell(m_stats, m_table, row, column), 0);
        QStringList distinct = ranks.keys();
        std::stable_sort(distinct.begin(), distinct.end(), [](const QString &a, const QString &b) {
            const int caseless = a.compare(b, Qt::CaseInsensitive);
            return caseless != 0 ? caseless < 0 : a < b;
        });
        for (qsizetype i = 0; i < distinct.size(); ++i)
            ranks[distinct.at(i)] = i;
        for (qsizetype row = 0; row < rows; ++row)
            keys[row] = ranks.value(tableCell(m_stats, m_table, row, column));
    } else {
        EntryDates &dates = m_stats.dates();
        for (qsizetype row = 0; row < rows; ++row) {
            const QString text = tableCell(m_stats, m_table, row, column);
            switch (kind) {
            case ColumnSort::Number:
                // Text that does not parse as an integer gives 0.
                keys[row] = text.toLongLong();
                break;
            case ColumnSort::Date:
                // Dates and times are parsed through the statistics' EntryDates and reduced to a
                // Julian day or milliseconds past midnight, so all kinds compare as plain
                // integers.
                keys[row] = dates.date(text).toJulianDay();
                break;
            case ColumnSort::Time:
                keys[row] = dates.time(text).msecsSinceStartOfDay();
                break;
            // Handled above; listed so the switch covers every kind.
            case ColumnSort::Text:
                break;
            }
        }
    }
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Descending swaps the comparison instead of reversing, so stable_sort keeps rows with equal
    // keys in their previous display order: sorting by date and then by sender leaves each
    // sender's rows in date order.
    std::stable_sort(m_order.begin(), m_order.end(), [&](qsizetype a, qsizetype b) {
        return order == Qt::AscendingOrder ? keys.at(a) < keys.at(b) : keys.at(b) < keys.at(a);
    });
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace tarnwell
