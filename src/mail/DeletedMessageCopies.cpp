/*
 * Implements the client's MessageKeeper hook. keep files each message a deletion is about to
 * remove in the recycle bin, with the client's mailbox and server, and, when the index is a listed
 * row, that row's fields and mark reason. It remembers the ids the bin returns, so discard can
 * take them all out when the deletion is not committed.
 */
#include "DeletedMessageCopies.h"

#include "MessageListModel.h"

#include "platform/ByteText.h"
#include "platform/pop3/Pop3Client.h"
#include "recyclebin/RecycleBin.h"

namespace tarnwell {

DeletedMessageCopies::DeletedMessageCopies(RecycleBin &bin, const MessageListModel &list, const Pop3Client &client,
                                           std::function<QString(int)> whyMarked)
    : m_bin(bin), m_list(list), m_client(client), m_whyMarked(std::move(whyMarked))
{
}

bool DeletedMessageCopies::keep(int index, const QByteArray &message, QString &error)
{
    KeptMessage about;
    about.mailbox = m_client.userName();
    about.server = m_client.server();
    // An index outside the list still gets a copy, described only by its mailbox and server.
    if (index >= 0 && index < m_list.count()) {
        const MessageRow &row = m_list.row(index);
        about.subject = displayText(row.subject);
        about.sender = displayText(row.sender);
        about.realName = displayText(row.realName);
        about.size = row.size;
        about.date = displayText(row.date);
        if (m_whyMarked)
            about.rule = m_whyMarked(index);
    }
    const std::optional<KeptMessage> kept = m_bin.keep(about, message, error);
    if (!kept)
        return false;
    m_kept.append(kept->id);
    return true;
}

void DeletedMessageCopies::discard()
{
    QString error;
    // The id list is emptied whatever the bin reports, and the error text is not passed on.
    m_bin.remove(m_kept, error);
    m_kept.clear();
}

} // namespace tarnwell
