#pragma once

#include <QDateTime>
#include <QString>

namespace tarnwell {

// One message kept in the recycle bin: what the list showed of it when it was
// deleted, and where it came from.
struct KeptMessage
{
    QString id; // the file's name without ".eml"; names sort by the time of deletion
    QString mailbox; // the user name on the server
    QString server;
    QString subject;
    QString sender;   // the address
    QString realName; // the display name, may be empty
    qint64 size = 0;
    QString date; // the message's own date, as listed
    QDateTime deletedAt;
    QString rule; // why it was marked

    friend bool operator==(const KeptMessage &, const KeptMessage &) = default;
};

} // namespace tarnwell
