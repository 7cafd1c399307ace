/*
 * Loads the demo messages from the program's resources, writes them into a maildrop with made-up
 * Date fields, and pulls the sender domains out of them. fill and senderDomains both go through
 * all, so each of them reads the resource folder afresh.
 */
#include "DemoMessages.h"

#include "demo/server/Maildrop.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

// The messages live in this library's resources; naming the initializer keeps the
// linker from dropping them.
static void initDemoResources()
{
    Q_INIT_RESOURCE(demo);
}

namespace tarnwell {

namespace DemoMessages {

namespace {
constexpr int kMinutesApart = 47;
constexpr int kNewestMinutesAgo = 5;
} // namespace

QList<Message> all()
{
    initDemoResources();
    QList<Message> messages;
    const QDir dir(QStringLiteral(":/demo/mail"));
    // Sorted by name, so the list comes out in mailbox order. A file that cannot be opened is left
    // out.
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            messages.append({name, file.readAll()});
    }
    return messages;
}

bool fill(const Maildrop &maildrop, const QDateTime &now)
{
    // create makes the folders if they are missing, and clear removes what an earlier fill left.
    // Either failing ends the fill before anything is added.
    if (!maildrop.create() || !maildrop.clear())
        return false;
    const QList<Message> messages = all();
    if (messages.isEmpty())
        return false;
    const QDateTime newest = now.toUTC().addSecs(-kNewestMinutesAgo * 60);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        // Message i is (count − 1 − i) × 47 minutes older than the newest. With 4 messages and now
        // at 12:00 UTC, the newest is 11:55 and message 0 gets 09:34.
        const QDateTime sent = newest.addSecs(-qint64(messages.size() - 1 - i) * kMinutesApart * 60);
        // The C locale keeps day and month names in English whatever the user's locale. The bare
        // LF at the end becomes CR LF in add.
        const QByteArray date =
            "Date: " + QLocale::c().toString(sent, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1() + " +0000\n";
        if (!maildrop.add(messages.at(i).name, date + messages.at(i).bytes))
            return false;
    }
    return true;
}

QList<QByteArray> senderDomains()
{
    // The greedy .* puts the capture after the last '@' of the line. MultilineOption lets ^ and $
    // match at every line, so match finds the first From line.
    static const QRegularExpression from(QStringLiteral("^From:.*@([A-Za-z0-9.-]+)>?\\s*$"),
                                         QRegularExpression::MultilineOption);
    QList<QByteArray> domains;
    for (const Message &message : all()) {
        const QRegularExpressionMatch match = from.match(QString::fromUtf8(message.bytes));
        const QByteArray domain = match.captured(1).toLower().toLatin1();
        // A message without a From line is skipped, and a repeated domain keeps its first
        // position.
        if (match.hasMatch() && !domains.contains(domain))
            domains.append(domain);
    }
    return domains;
}

} // namespace DemoMessages

} // namespace tarnwell
