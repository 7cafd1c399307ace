#pragma once

#include "platform/pop3/MessageKeeper.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tarnwell {

class MessageListModel;
class Pop3Client;
class RecycleBin;

// Hands each message a deletion is about to remove to the recycle bin, described
// as its list row shows it. The copies of a deletion the server did not commit
// are taken out again, since those messages are still on the server.
class DeletedMessageCopies final : public MessageKeeper
{
public:
    // whyMarked(row): what marked the row, for the bin's index.
    DeletedMessageCopies(RecycleBin &bin, const MessageListModel &list, const Pop3Client &client,
                         std::function<QString(int)> whyMarked);

    bool keep(int index, const QByteArray &message, QString &error) override;

    // The deletion failed: nothing it kept belongs in the bin.
    void discard();
    int keptCount() const { return int(m_kept.size()); }

private:
    RecycleBin &m_bin;
    const MessageListModel &m_list;
    const Pop3Client &m_client;
    std::function<QString(int)> m_whyMarked;
    QStringList m_kept;
};

} // namespace tarnwell
