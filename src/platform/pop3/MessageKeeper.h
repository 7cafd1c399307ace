#pragma once

#include <QByteArray>
#include <QString>

namespace tarnwell {

// Keeps a copy of each message a deletion is about to remove, before its DELE is
// sent. A copy that cannot be kept stops the deletion with nothing deleted.
class MessageKeeper
{
public:
    virtual ~MessageKeeper() = default;
    // The whole message of header-list entry `index`, as RETR sent it. False, with
    // the reason in `error`, when no copy could be kept.
    virtual bool keep(int index, const QByteArray &message, QString &error) = 0;
};

} // namespace tarnwell
