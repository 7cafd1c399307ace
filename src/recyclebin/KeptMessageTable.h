/*
 * Declares the recycle bin's table model. It keeps a reference to the bin and a copied list of its
 * messages. The column enum gives the position of each column in data and headerData.
 */
#pragma once

#include "recyclebin/KeptMessage.h"

#include <QAbstractTableModel>
#include <QList>

namespace tarnwell {

// Forward-declared; the model keeps only a reference to it.
class RecycleBin;

// The recycle bin's messages as a table, newest first.
class KeptMessageTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    // ColumnCount comes last, so it equals the number of real columns, six.
    enum Column { DeletedColumn, SubjectColumn, SenderColumn, MailboxColumn, SizeColumn, RuleColumn, ColumnCount };

    // The bin is held by reference and must outlive the model.
    explicit KeptMessageTable(const RecycleBin &bin, QObject *parent = nullptr);

    // Reads the bin again.
    void reload();
    // row must lie in 0..rowCount()-1; rows are in the order of the last reload.
    const KeptMessage &message(int row) const { return m_messages.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Read again on every reload.
    const RecycleBin &m_bin;
    // The rows as of the last reload; later changes to the bin show only after reload is called
    // again.
    QList<KeptMessage> m_messages;
};

} // namespace tarnwell
