#pragma once

#include "statistics/TableColumns.h"

#include <QAbstractTableModel>

namespace tarnwell {

class ActivityStatistics;

// One of the two tables over the statistics' current rows. A table with no rows shows
// one empty row. Sorting orders the rows by the column's kind (numbers, dates, times,
// or text regardless of case), stable, without copying a cell.
class ActivityTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    ActivityTableModel(ActivityStatistics &stats, ActivityTable table, QObject *parent = nullptr);

    ActivityTable table() const { return m_table; }
    // Takes the rows of the last redraw, in log order.
    void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // The text shown in a cell (empty for the empty row).
    QString cellText(int row, int column) const;

private:
    ActivityStatistics &m_stats;
    ActivityTable m_table;
    QList<qsizetype> m_order; // positions among the statistics' rows, in display order
};

} // namespace tarnwell
