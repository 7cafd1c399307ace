#pragma once

#include "classify/rules/RuleTable.h"

#include <QAbstractTableModel>

namespace tarnwell {

// An item model over one rule table of the working copy, so the table views edit the
// very rows the classifier reads. Model row r is rule row r + 1; the headings come
// from row 0. Only the table's editable columns take typed text, and a hit count only
// when it is digits alone.
class RuleTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit RuleTableModel(RuleTable &table, QObject *parent = nullptr);

    RuleTable &table() { return m_table; }
    const RuleTable &table() const { return m_table; }

    // Model row of a rule row and back.
    static int ruleRow(int modelRow) { return modelRow + 1; }
    static int modelRow(int ruleRow) { return ruleRow - 1; }

    // The table was changed behind the model's back (an editor, a reload, a check).
    void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    // Sorts whole rows by an allowed column; any other column is left alone.
    void sort(int column, Qt::SortOrder order) override;

private:
    bool isMatchesColumn(int column) const;

    RuleTable &m_table;
};

} // namespace tarnwell
