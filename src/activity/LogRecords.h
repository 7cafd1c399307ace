#pragma once

#include <QString>
#include <QStringList>

namespace tarnwell {

// The activity log's record layouts, each line without its CR LF. Every value has
// its control characters (CR and LF among them) written as spaces, so a value can
// never split a record or forge one; the layouts are otherwise exact.
namespace LogRecords {

// "MAIL CHECK %d msg(s) for "%s" on server %s at %s"
QString checkLine(int messages, const QString &userName, const QString &server, const QString &stamp);
// "ERROR %s FOR %s ON %s AT %s"
QString errorLine(const QString &text, const QString &userName, const QString &server, const QString &stamp);
// "SAFETY STOP %d of %d msg(s) for "%s" on server %s at %s": automatic deletion held
// back in a mailbox where too many messages were marked.
QString safetyStopLine(int marked, int messages, const QString &userName, const QString &server,
                       const QString &stamp);
// "Automatic mode enabled|disabled at %s"
QString modeLine(bool enabled, const QString &stamp);

// The message as the list shows it, for its deletion record.
struct DeletedMessage
{
    QString server;
    QString userName;
    QString subject;
    QString senderAddress;
    QString realName; // empty when the message has none
    qint64 size = 0;
    QString date; // the message's own date, as listed
};
// The five lines "DELETE SPAM on ", "   Server:  ", "   Subject: ", "   Sender:  ", "   Size:    ".
QStringList deletionRecord(const DeletedMessage &message, const QString &stamp);

// The value with every control character replaced by a space.
QString loggedValue(const QString &value);

} // namespace LogRecords

} // namespace tarnwell
