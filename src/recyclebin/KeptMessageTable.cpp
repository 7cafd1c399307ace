/*
 * A read-only Qt table over a snapshot of the recycle bin's listing, one row per kept message.
 * reload replaces the snapshot between a model reset's begin and end calls, so attached views
 * refresh all at once.
 */
#include "KeptMessageTable.h"

#include "recyclebin/RecycleBin.h"

#include <QLocale>

namespace tarnwell {

KeptMessageTable::KeptMessageTable(const RecycleBin &bin, QObject *parent) : QAbstractTableModel(parent), m_bin(bin)
{
    // The table is filled at construction, so a view attached right away already has rows.
    reload();
}

void KeptMessageTable::reload()
{
    // Any views are told to forget their rows before the list changes and to reread it after.
    beginResetModel();
    m_messages = m_bin.messages();
    endResetModel();
}

int KeptMessageTable::rowCount(const QModelIndex &parent) const
{
    // A flat table: no row has children.
    return parent.isValid() ? 0 : int(m_messages.size());
}

int KeptMessageTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant KeptMessageTable::data(const QModelIndex &index, int role) const
{
    // Guards against indexes that outlived a reload which shortened the list.
    if (!index.isValid() || index.row() >= m_messages.size())
        return {};
    const KeptMessage &m = m_messages.at(index.row());
    if (role == Qt::TextAlignmentRole && index.column() == SizeColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == SenderColumn && !m.realName.isEmpty())
        return m.realName;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case DeletedColumn:
        // Stored times are converted to local time and shown in the locale's short form.
        return QLocale().toString(m.deletedAt.toLocalTime(), QLocale::ShortFormat);
    case SubjectColumn:
        return m.subject;
    case SenderColumn:
        return m.sender;
    case MailboxColumn:
        // Shows the user and server as "user on server".
        return m.mailbox + QStringLiteral(" on ") + m.server;
    case SizeColumn:
        return QString::number(m.size);
    case RuleColumn:
        return m.rule;
    default:
        return {};
    }
}

QVariant KeptMessageTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, and roles other than display, get the view's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case DeletedColumn:
        return QStringLiteral("Deleted");
    case SubjectColumn:
        return QStringLiteral("Subject");
    case SenderColumn:
        return QStringLiteral("Sender");
    case MailboxColumn:
        return QStringLiteral("Mailbox");
    case SizeColumn:
        return QStringLiteral("Size");
    case RuleColumn:
        return QStringLiteral("Why it was marked");
    default:
        return {};
    }
}

} // namespace tarnwell
