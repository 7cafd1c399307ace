#pragma once

#include <QObject>

namespace tarnwell {

class MessageJudge;
class MessageListModel;
class MessageRowBuilder;
class Pop3Client;
class ServerOperation;

// Turns the headers the client lists into rows of the message list and has the
// judge mark each row as it arrives, then all rows once the listing is complete.
// It takes rows only while a listing holds it, for whichever operation lists: the
// check, and the deletion run listing the mailbox again. A cancel empties the list.
class HeaderRowSink : public QObject
{
    Q_OBJECT
public:
    // Held for one listing: the list is emptied at its start and the views hear of
    // every row at its end.
    class [[nodiscard]] Listing
    {
    public:
        explicit Listing(HeaderRowSink &sink);
        Listing(const Listing &) = delete;
        Listing &operator=(const Listing &) = delete;
        ~Listing();

    private:
        HeaderRowSink &m_sink;
    };

    HeaderRowSink(Pop3Client &client, MessageListModel &list, const MessageRowBuilder &rows,
                  ServerOperation &operation, QObject *parent = nullptr);

    // The classifier, once it exists; without one the rows keep no mark.
    void setJudge(MessageJudge *judge) { m_judge = judge; }

Q_SIGNALS:
    // Row `row` of the list has just been appended (the window scrolls to it).
    void rowAppended(int row);

private:
    void headerArrived(int index);
    void listingDone();
    void dropRows();

    Pop3Client &m_client;
    MessageListModel &m_list;
    const MessageRowBuilder &m_rows;
    ServerOperation &m_operation;
    MessageJudge *m_judge = nullptr;
    bool m_taking = false;
};

} // namespace tarnwell
