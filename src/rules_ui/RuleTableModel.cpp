/*
 * Serves one RuleTable to Qt views without keeping a copy of it. Every role is read straight from
 * the table, and edits are written straight back. The image column shows only an icon, the hits
 * column is right-aligned, and the Matches column is bold or blue depending on whether the rule
 * deletes. reload and sort both use a model reset, so the views query everything again.
 */
#include "RuleTableModel.h"

#include "MarkPictures.h"

#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleRowCommands.h"
#include "platform/ByteText.h"
#include "platform/widgets/ReadableColour.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace tarnwell {

namespace {

// The blue of a rule that only marks: the desktop's link colour, which is blue on a
// light palette and a lighter blue on a dark one, kept readable on the cells.
QColor matchesBlue()
{
    const QPalette palette = QGuiApplication::palette();
    // The 4.5 passed here is the contrast ratio the colour is asked to keep against the cell
    // background.
    return readableOn(palette.color(QPalette::Link), palette.color(QPalette::Base), 4.5);
}

} // namespace

RuleTableModel::RuleTableModel(RuleTable &table, QObject *parent) : QAbstractTableModel(parent), m_table(table) {}

void RuleTableModel::reload()
{
    // An empty reset is enough, because the model stores nothing of its own: views drop their
    // cached state and read the table again.
    beginResetModel();
    endResetModel();
}

int RuleTableModel::rowCount(const QModelIndex &parent) const
{
    // The model is flat, so only the invisible root has rows.
    return parent.isValid() ? 0 : m_table.ruleRowCount();
}

int RuleTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

bool RuleTableModel::isMatchesColumn(int column) const
{
    // Every table kind other than Sender uses the Subject column numbering for Matches.
    const int matches = m_table.kind() == RuleTableKind::Sender ? SenderColumn::Matches : SubjectColumn::Matches;
    return column == matches;
}

QVariant RuleTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Model row 0 is rule row 1, because table row 0 holds the headings.
    const int row = ruleRow(index.row());
    const int column = index.column();
    const bool imageColumn = column == tarnwell::imageColumn(m_table.kind());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The image column has no text, only the icon given under DecorationRole.
        return imageColumn ? QVariant() : QVariant(displayText(m_table.cell(row, column)));
    case Qt::DecorationRole:
        return imageColumn ? QVariant(markIcon(m_table.image(row))) : QVariant();
    case Qt::FontRole:
        // The Matches cell is bold for every white-list rule and for any other rule whose Delete
        // cell is yes. The test always reads the Delete column by its Subject numbering.
        if (isMatchesColumn(column)
            && (m_table.kind() == RuleTableKind::WhiteList || m_table.isYes(row, SubjectColumn::Delete))) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        // This is the exact opposite of the bold case, so a Matches cell is either bold or blue,
        // never both.
        if (isMatchesColumn(column) && m_table.kind() != RuleTableKind::WhiteList
            && !m_table.isYes(row, SubjectColumn::Delete))
            return QBrush(matchesBlue());
        return {};
    case Qt::TextAlignmentRole:
        if (column == hitsColumn(m_table.kind()))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant RuleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return displayText(m_table.cell(0, section));
}

Qt::ItemFlags RuleTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && isEditableColumn(m_table.kind(), index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool RuleTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !isEditableColumn(m_table.kind(), index.column()))
        return false;
    const QString text = value.toString();
    // A rejected hit count returns false, and the cell keeps its old value.
    if (index.column() == hitsColumn(m_table.kind()) && !isValidHitCount(text))
        return false;
    m_table.setCell(ruleRow(index.row()), index.column(), storedBytes(text));
    Q_EMIT dataChanged(index, index);
    return true;
}

void RuleTableModel::sort(int column, Qt::SortOrder order)
{
    // An unsortable column returns before any reset, so views keep their state.
    if (!isSortableColumn(m_table.kind(), column))
        return;
    // Sorting moves whole rows, so the model is reset rather than reporting individual moves.
    beginResetModel();
    sortRuleRows(m_table, column, order == Qt::AscendingOrder);
    endResetModel();
}

} // namespace tarnwell
