/*
 * Builds the UTF-8 bytes of activity log entries for tests: a one-line mail check and a five-line
 * spam deletion record, each line ending in CR LF.
 */
#include "StatisticsLog.h"

namespace tarnwell::test {

QByteArray checkLine(int count, const QString &mailbox, const QString &stamp, const QString &server)
{
    // The int count fills %1 on its own; the multi-argument arg then fills %2, %3 and %4 in one
    // pass with mailbox, server and stamp, so the stamp ends the line.
    return QStringLiteral("MAIL CHECK %1 msg(s) for \"%2\" on server %3 at %4\r\n")
        .arg(count)
        .arg(mailbox, server, stamp)
        .toUtf8();
}

QByteArray deletionRecord(const QString &stamp, const QString &mailbox, const QString &sender, const QString &server,
                          int size)
{
    return QStringLiteral("DELETE SPAM on %1\r\n"
                          "   Server:  %2 Mailbox: %3\r\n"
                          "   Subject: Cheap watches\r\n"
                          "   Sender:  %4\r\n"
                          "   Size:    %5  Date: 1/1/2000 1:00:00 AM\r\n")
        .arg(stamp, server, mailbox, sender)
        .arg(size)
        .toUtf8();
}

} // namespace tarnwell::test
