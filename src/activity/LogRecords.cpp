/*
 * Builds the text of each activity log line and deletion record. Every user, server or stamp value
 * goes through loggedValue so that no value can split a line. The fixed literals set the positions
 * LogParser reads back.
 */
#include "LogRecords.h"

namespace tarnwell::LogRecords {

namespace {
bool isControl(QChar c)
{
    // C0, DEL and C1, and the Unicode line and paragraph separators that some
    // viewers break lines at.
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
}
} // namespace

QString loggedValue(const QString &value)
{
    QString out = value;
    // Each control character becomes a space, so the length is unchanged; "a\r\nb" becomes "a  b".
    for (QChar &c : out) {
        if (isControl(c))
            c = QLatin1Char(' ');
    }
    return out;
}

QString checkLine(int messages, const QString &userName, const QString &server, const QString &stamp)
{
    // The count begins at column 11, right after "MAIL CHECK ", where LogParser looks for it.
    return QStringLiteral("MAIL CHECK %1 msg(s) for \"%2\" on server %3 at %4")
        .arg(QString::number(messages), loggedValue(userName), loggedValue(server), loggedValue(stamp));
}

QString errorLine(const QString &text, const QString &userName, const QString &server, const QString &stamp)
{
    return QStringLiteral("ERROR %1 FOR %2 ON %3 AT %4")
        .arg(loggedValue(text), loggedValue(userName), loggedValue(server), loggedValue(stamp));
}

QString safetyStopLine(int marked, int messages, const QString &userName, const QString &server,
                       const QString &stamp)
{
    return QStringLiteral("SAFETY STOP %1 of %2 msg(s) for \"%3\" on server %4 at %5")
        .arg(QString::number(marked), QString::number(messages), loggedValue(userName), loggedValue(server),
             loggedValue(stamp));
}

QString modeLine(bool enabled, const QString &stamp)
{
    return QStringLiteral("Automatic mode %1 at %2")
        .arg(enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"), loggedValue(stamp));
}

QStringList deletionRecord(const DeletedMessage &message, const QString &stamp)
{
    // Five lines in this fixed order, following "DELETE SPAM on ". The server, sender and size
    // values each start at column 12. With an empty real name, the sender line ends in a space.
    return {
        QStringLiteral("DELETE SPAM on ") + loggedValue(stamp),
        QStringLiteral("   Server:  ") + loggedValue(message.server) + QStringLiteral(" Mailbox: ")
            + loggedValue(message.userName),
        QStringLiteral("   Subject: ") + loggedValue(message.subject),
        QStringLiteral("   Sender:  ") + loggedValue(message.senderAddress) + QLatin1Char(' ')
            + loggedValue(message.realName),
        QStringLiteral("   Size:    ") + QString::number(message.size) + QStringLiteral("  Date: ")
            + loggedValue(message.date),
    };
}

} // namespace tarnwell::LogRecords
