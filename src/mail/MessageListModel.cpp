/*
 * Holds the rows of the message list and shows them to Qt views. append keeps each row at once but
 * only starts a single-shot timer. flush, run by that timer or called directly, announces the rows
 * past m_announced. rowCount and data see only announced rows, while count, row, mark and
 * markedCount see every held row. clear resets both.
 */
#include "MessageListModel.h"

#include "base/MarkMeaning.h"
#include "platform/ByteText.h"

#include <algorithm>

namespace tarnwell {

namespace {
constexpr bool isMarkValue(int mark)
{
    // Marks outside kNoMark..kLastFriendImage are refused by setMark and turned into kNoMark by
    // append.
    return mark >= kNoMark && mark <= kLastFriendImage;
}
} // namespace

MessageListModel::MessageListModel(QObject *parent) : QAbstractTableModel(parent)
{
    m_batch.setSingleShot(true);
    m_batch.setInterval(kBatchIntervalMs);
    connect(&m_batch, &QTimer::timeout, this, &MessageListModel::flush);
}

void MessageListModel::append(MessageRow row)
{
    if (!isMarkValue(row.mark))
        row.mark = kNoMark;
    m_rows.append(std::move(row));
    // The timer is not restarted while it runs, so under a steady stream rows are still announced
    // about kBatchIntervalMs after the first of the batch was appended.
    if (!m_batch.isActive())
        m_batch.start();
}

void MessageListModel::flush()
{
    m_batch.stop();
    // For example, with 3 rows announced and 10 held, views hear of rows 3 to 9 in one insert;
    // with nothing new it returns without an insert.
    const int held = count();
    if (m_announced >= held)
        return;
    beginInsertRows({}, m_announced, held - 1);
    m_announced = held;
    endInsertRows();
}

void MessageListModel::clear()
{
    // The pending batch is dropped; the reset tells views the list is empty, and m_announced
    // restarts at 0.
    m_batch.stop();
    beginResetModel();
    m_rows.clear();
    m_announced = 0;
    endResetModel();
}

void MessageListModel::setMark(int index, int mark)
{
    if (index < 0 || index >= count() || !isMarkValue(mark))
        return;
    MessageRow &r = m_rows[index];
    if (r.mark == mark)
        return;
    r.mark = mark;
    // Views are told only of rows they know; an unannounced row shows its new mark when it is
    // inserted. Only the subject column, which carries the mark, is reported changed.
    if (index < m_announced)
        Q_EMIT dataChanged(this->index(index, SubjectColumn), this->index(index, SubjectColumn),
                         {MarkRole, Qt::DecorationRole});
}

int MessageListModel::markedCount() const
{
    // Counts every held row, announced or not, so the total text can run ahead of the view during
    // a listing.
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(),
                             [](const MessageRow &r) { return isMarkedForDeletion(r.mark); }));
}

QString MessageListModel::totalCountText() const
{
    return QStringLiteral("Message Total: %1 Number Marked: %2").arg(count()).arg(markedCount());
}

int MessageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_announced;
}

int MessageListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MessageListModel::data(const QModelIndex &index, int role) const
{
    // Rows that are held but not yet announced return nothing, matching rowCount.
    if (!index.isValid() || index.row() >= m_announced)
        return {};
    const MessageRow &r = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case SubjectColumn:
            return displayText(r.subject);
        case SenderColumn:
            return displayText(r.sender);
        case RealNameColumn:
            return displayText(r.realName);
        case SizeColumn:
            return QString::number(r.size);
        case DateColumn:
            return displayText(r.date);
        }
        return {};
    case MarkRole:
        return r.mark;
    case Qt::AccessibleTextRole:
        // The mark is a picture; a screen reader says it before the subject.
        if (index.column() == SubjectColumn && !markMeaning(r.mark).isEmpty())
            return QStringLiteral("%1, %2").arg(markMeaning(r.mark), displayText(r.subject));
        return {};
    case Qt::AccessibleDescriptionRole:
        return spokenRow(index.row());
    case Qt::TextAlignmentRole:
        if (index.column() == SizeColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QString MessageListModel::spokenRow(int index) const
{
    const MessageRow &r = m_rows.at(index);
    QStringList parts;
    if (!markMeaning(r.mark).isEmpty())
        parts << markMeaning(r.mark);
    // The values follow the Column order, so values[column] sits under the heading from
    // headerData(column), for example "Size: 2048".
    const QString values[] = {displayText(r.subject), displayText(r.sender), displayText(r.realName),
                              QString::number(r.size), displayText(r.date)};
    for (int column = 0; column < ColumnCount; ++column)
        parts << QStringLiteral("%1: %2").arg(headerData(column, Qt::Horizontal).toString(), values[column]);
    return parts.join(QStringLiteral(", "));
}

QVariant MessageListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // The Size heading is aligned right, like its cells.
    if (role == Qt::TextAlignmentRole && section == SizeColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case SubjectColumn:
        return QStringLiteral("Subject");
    case SenderColumn:
        return QStringLiteral("Sender");
    case RealNameColumn:
        return QStringLiteral("Real name");
    case SizeColumn:
        return QStringLiteral("Size");
    case DateColumn:
        return QStringLiteral("Date");
    }
    return {};
}

Qt::ItemFlags MessageListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Selectable, never editable: the subject cannot be edited in place.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace tarnwell
