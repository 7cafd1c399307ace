/*
 * Sets up the rule table control and turns keys, clicks and double clicks into model edits,
 * sorting and signals. The view keeps its own pointer to the rule model, set by setRuleModel.
 * Through it the table kind decides sorting and the starting column, and RuleTableModel's static
 * helpers convert rule rows and model rows. The methods that use the pointer return early while it
 * is null. Enter, Delete and the clipboard keys are taken over only while no editor is open; every
 * other key goes to QTableView.
 */
#include "RuleTableView.h"

#include "RuleTableModel.h"

#include "classify/rules/RuleRowCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

namespace tarnwell {

RuleTableView::RuleTableView(QWidget *parent) : QTableView(parent)
{
    // One cell at a time is current. Editing starts from the edit key or any typed key, not from a
    // double click, because a double click is turned into editRequested below.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Arrows move between cells; Tab leaves the table, so the keyboard never gets stuck in it.
    setTabKeyNavigation(false);
    setIconSize(QSize(16, 16));
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &RuleTableView::sortBy);
    // The clicked cell is made current before the signal, so a handler that reads currentRuleRow
    // gets the clicked row.
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        setCurrentIndex(index);
        Q_EMIT editRequested();
    });
}

void RuleTableView::setRuleModel(RuleTableModel *model)
{
    // Kept beside setModel so that kind(), sort() and the row mappings can be reached without
    // casting model().
    m_model = model;
    setModel(model);
}

int RuleTableView::currentRuleRow() const
{
    const QModelIndex current = currentIndex();
    // The model row is mapped to a rule row by RuleTableModel. With no current cell the result is
    // 0.
    return current.isValid() ? RuleTableModel::ruleRow(current.row()) : 0;
}

void RuleTableView::selectRuleRow(int ruleRow)
{
    if (!m_model)
        return;
    // Keeps the current column, but never below the first column for the table kind: 0 for a white
    // list, 1 otherwise. With no current cell column() is -1, so a table that is not a white list
    // lands on column 1.
    const int column = std::max(currentIndex().column(), m_model->table().kind() == RuleTableKind::WhiteList ? 0 : 1);
    const QModelIndex index = m_model->index(RuleTableModel::modelRow(ruleRow), column);
    setCurrentIndex(index);
    scrollTo(index);
}

void RuleTableView::sortBy(int column)
{
    if (!m_model || !isSortableColumn(m_model->table().kind(), column))
        return;
    // Clicking the same heading while it is ascending flips it to descending. Any other click
    // starts ascending, including a new column or a column already descending. For example, click
    // 2 gives ascending, click 2 again gives descending, click 2 again gives ascending, and click
    // 3 gives ascending.
    m_sortOrder = (column == m_sortColumn && m_sortOrder == Qt::AscendingOrder) ? Qt::DescendingOrder
                                                                                : Qt::AscendingOrder;
    m_sortColumn = column;
    m_model->sort(column, m_sortOrder);
}

void RuleTableView::keyPressEvent(QKeyEvent *event)
{
    // While an editor is open every key goes to QTableView, so the editor gets Enter, Delete and
    // the clipboard keys itself.
    if (state() != EditingState) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            moveToNextCell();
            return;
        }
        // Only a bare Delete asks for the row to be removed. With any modifier the key falls
        // through to the base class.
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
            Q_EMIT deleteRowRequested();
            return;
        }
        if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
            copyCell(event->matches(QKeySequence::Cut));
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            pasteCell();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void RuleTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // Enter in a cell's editor confirms it and goes on, as it does outside one.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        moveToNextCell();
}

void RuleTableView::moveToNextCell()
{
    const QModelIndex current = currentIndex();
    if (!m_model || !current.isValid())
        return;
    int row = current.row();
    int column = current.column() + 1;
    // Hidden columns to the right are skipped. Past the last column the cell wraps to column 0 of
    // the next row, and on the last row it stays on that row. For example, with 4 columns, column
    // 3 hidden and current cell (2,2), the column becomes 4 and the cell goes to (3,0), or to
    // (2,0) if row 2 is the last.
    while (column < m_model->columnCount() && isColumnHidden(column))
        ++column;
    if (column >= m_model->columnCount()) {
        column = 0;
        row = std::min(row + 1, m_model->rowCount() - 1);
    }
    setCurrentIndex(m_model->index(row, column));
}

void RuleTableView::copyCell(bool cut)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // The edit-role text is copied, so the clipboard holds what an editor would show. A cut clears
    // the cell only when it is editable; otherwise it acts as a copy.
    QApplication::clipboard()->setText(current.data(Qt::EditRole).toString());
    if (cut && (current.flags() & Qt::ItemIsEditable))
        model()->setData(current, QString(), Qt::EditRole);
}

void RuleTableView::pasteCell()
{
    const QModelIndex current = currentIndex();
    // Pasting into a read-only cell does nothing. The model's setData decides whether the text is
    // taken.
    if (current.isValid() && (current.flags() & Qt::ItemIsEditable))
        model()->setData(current, QApplication::clipboard()->text(), Qt::EditRole);
}

} // namespace tarnwell
