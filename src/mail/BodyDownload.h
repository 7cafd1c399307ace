#pragma once

#include "OperationOutcome.h"

#include <QString>

namespace tarnwell {

class MessageListModel;
class Pop3Client;
class ServerOperation;
class UserPrompter;

// "View body of one message": downloads one listed message into the message
// directory as "msg_" + row + ".eml" (readable by the user alone), asking first when
// it is large. The client finds the message again by its identity, so a message
// deleted by another program since the listing is reported, never swapped for its
// neighbour. It talks through the server operation (busy state, progress, cancel,
// failure message) like the check run.
class BodyDownload
{
public:
    struct Parts
    {
        ServerOperation &operation;
        Pop3Client &client;
        const MessageListModel &list;
        UserPrompter &prompter;
    };

    struct Outcome
    {
        OperationOutcome::Result result = OperationOutcome::Result::Ignored;
        QString message; // the failure, or the text shown
        QString path;    // the saved file when Done
    };

    explicit BodyDownload(const Parts &parts) : m_parts(parts) {}

    // Downloads row `row`. `ask` asks before a download above kLargeMessageBytes
    // (tarnwell-cli, where nobody answers, passes false).
    Outcome download(int row, bool ask = true);

private:
    Parts m_parts;
};

} // namespace tarnwell
