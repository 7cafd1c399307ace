#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace tarnwell {

class Maildrop;

// The demo mailbox's messages, written for it: ordinary mail and spam of every kind
// the checks catch. They ship inside the program (":/demo/mail"), one file each,
// named so that they sort in mailbox order.
namespace DemoMessages {

struct Message
{
    QString name;     // "01-newsletter.eml"
    QByteArray bytes; // without a Date field
};

QList<Message> all();

// Puts every message in the maildrop, emptied first, each dated a little later
// than the one before so that the newest arrived a few minutes before `now`.
bool fill(const Maildrop &maildrop, const QDateTime &now);

// The domain of each message's From address, lower-case, in mailbox order,
// without repeats.
QList<QByteArray> senderDomains();

} // namespace DemoMessages

} // namespace tarnwell
