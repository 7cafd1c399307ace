#pragma once

#include <QTableView>

namespace tarnwell {

class RuleTableModel;

// The table control of a rule table page: typing edits the allowed cells, Enter moves
// on to the next cell, the clipboard keys work on the current cell, Delete removes the
// current row, a double click asks for the rule editor, and a click on a sortable
// heading sorts (ascending first, then turning round on the next click).
class RuleTableView : public QTableView
{
    Q_OBJECT
public:
    explicit RuleTableView(QWidget *parent = nullptr);

    void setRuleModel(RuleTableModel *model);
    // The rule row of the current cell, 0 when there is none.
    int currentRuleRow() const;
    void selectRuleRow(int ruleRow);

Q_SIGNALS:
    void editRequested();
    void deleteRowRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void sortBy(int column);
    void moveToNextCell();
    void copyCell(bool cut);
    void pasteCell();

    RuleTableModel *m_model = nullptr;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace tarnwell
