/*
 * Adapts the message list and its header-list entries to the index-based read and mark interface
 * used for judging. Subject, sender, real name and size come from the list row. Header lines come
 * from the entry at the same index.
 */
#include "MessageListSource.h"

#include "mail/MessageListModel.h"
#include "platform/pop3/HeaderEntry.h"

namespace tarnwell {

int MessageListSource::messageCount() const
{
    return m_list.count();
}

MessageInput MessageListSource::message(int index) const
{
    const MessageRow &row = m_list.row(index);
    MessageInput input{row.subject, row.sender, row.realName, row.size, {}};
    // A row with no header entry gets an empty headerLines, so it is judged on its list fields
    // alone.
    if (index < m_headers.size())
        input.headerLines = m_headers.at(index).lines.toList();
    return input;
}

Mark MessageListSource::mark(int index) const
{
    return m_list.mark(index);
}

void MessageListSource::setMark(int index, Mark mark)
{
    m_list.setMark(index, mark);
}

} // namespace tarnwell
