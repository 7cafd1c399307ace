/*
 * Feeds the message list from the client's header listing: each listed header becomes a row, is
 * reported as progress and judged at once, and the judge marks all rows when the listing ends.
 * Rows are taken only while a Listing is held; it empties the list first and announces every held
 * row when it goes. A cancel of the server operation stops the taking and empties the list.
 */
#include "HeaderRowSink.h"

#include "MessageListModel.h"
#include "MessageRowBuilder.h"
#include "ServerOperation.h"

#include "classify/pipeline/MessageJudge.h"
#include "platform/pop3/Pop3Client.h"

namespace tarnwell {

HeaderRowSink::Listing::Listing(HeaderRowSink &sink) : m_sink(sink)
{
    // Cleared first so that row n of the list stays header-list entry n.
    sink.m_list.clear();
    sink.m_taking = true;
}

HeaderRowSink::Listing::~Listing()
{
    // Taking stops before the flush, so headers that arrive later are not appended.
    m_sink.m_taking = false;
    m_sink.m_list.flush();
}

HeaderRowSink::HeaderRowSink(Pop3Client &client, MessageListModel &list, const MessageRowBuilder &rows,
                             ServerOperation &operation, QObject *parent)
    : QObject(parent), m_client(client), m_list(list), m_rows(rows), m_operation(operation)
{
    connect(&client, &Pop3Client::headerListed, this, &HeaderRowSink::headerArrived);
    connect(&client, &Pop3Client::listingEnded, this, &HeaderRowSink::listingDone);
    connect(&operation, &ServerOperation::canceled, this, &HeaderRowSink::dropRows);
}

void HeaderRowSink::headerArrived(int index)
{
    if (!m_taking)
        return;
    // An index outside the client's headers is ignored.
    if (index < 0 || index >= m_client.headers().size())
        return;

    m_list.append(m_rows.build(m_client.headers().at(index)));
    const int row = m_list.count() - 1;
    const int count = m_client.messageCount();

    m_operation.reportStatus(
        QStringLiteral("Checking message %1 of %2 total waiting messages").arg(index + 1).arg(count));
    if (m_judge)
        m_judge->judgeArrivedRow(row);
    m_operation.reportProgress(QStringLiteral("Message %1 of %2").arg(index + 1).arg(count), count, index + 1);
    Q_EMIT rowAppended(row);
}

void HeaderRowSink::listingDone()
{
    if (!m_taking)
        return;
    m_operation.reportStatus(QStringLiteral("%1 msg(s) for %2 on %3")
                                 .arg(m_client.headers().size())
                                 .arg(m_client.userName(), m_client.server()));
    // The judge goes over all rows only once all have arrived; the flush then announces them
    // without waiting for the batch timer.
    if (m_judge)
        m_judge->MarkForDeletion(MessageJudge::kAllRows);
    m_list.flush();
}

// A cancel has emptied the list; nothing more belongs in it.
void HeaderRowSink::dropRows()
{
    if (!m_taking)
        return;
    m_taking = false;
    m_list.clear();
}

} // namespace tarnwell
