/*
 * Turns recycle-bin entries into compact single-line JSON and back. parse checks every line before
 * trusting it, and parseAll skips lines that fail.
 */
#include "KeptMessageIndex.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tarnwell::KeptMessageIndex {

// Every value is written as a JSON string, including size, which is written as a decimal number in
// text.
QByteArray line(const KeptMessage &message)
{
    const QJsonObject object{
        {QStringLiteral("id"), message.id},
        {QStringLiteral("mailbox"), message.mailbox},
        {QStringLiteral("server"), message.server},
        {QStringLiteral("subject"), message.subject},
        {QStringLiteral("sender"), message.sender},
        {QStringLiteral("realName"), message.realName},
        {QStringLiteral("size"), QString::number(message.size)},
        {QStringLiteral("date"), message.date},
        {QStringLiteral("deletedAt"), message.deletedAt.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("rule"), message.rule},
    };
    // Compact output has no line breaks inside it, so the added line feed alone separates entries.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<KeptMessage> parse(const QByteArray &line)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // Text that is not JSON, or JSON that is not an object, such as a line cut off mid-write, is
    // rejected.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    KeptMessage message;
    message.id = object.value(QStringLiteral("id")).toString();
    // The id names a file in the bin's folder: nothing that leads out of it.
    if (message.id.isEmpty() || message.id.contains(QLatin1Char('/')) || message.id.contains(QLatin1Char('\\'))
        || message.id.startsWith(QLatin1Char('.')))
        return std::nullopt;
    message.mailbox = object.value(QStringLiteral("mailbox")).toString();
    message.server = object.value(QStringLiteral("server")).toString();
    message.subject = object.value(QStringLiteral("subject")).toString();
    message.sender = object.value(QStringLiteral("sender")).toString();
    message.realName = object.value(QStringLiteral("realName")).toString();
    // A missing or non-numeric size reads as 0 and does not reject the entry.
    message.size = object.value(QStringLiteral("size")).toString().toLongLong();
    message.date = object.value(QStringLiteral("date")).toString();
    message.deletedAt = QDateTime::fromString(object.value(QStringLiteral("deletedAt")).toString(), Qt::ISODateWithMs);
    // A missing or malformed deletion time rejects the entry, since purge ages entries by it.
    if (!message.deletedAt.isValid())
        return std::nullopt;
    message.rule = object.value(QStringLiteral("rule")).toString();
    return message;
}

QList<KeptMessage> parseAll(const QByteArray &index)
{
    QList<KeptMessage> messages;
    // Blank lines, such as the one after the last line feed, are skipped. A bad line drops only
    // itself, and the lines after it are still read.
    for (const QByteArray &text : index.split('\n')) {
        if (text.trimmed().isEmpty())
            continue;
        if (auto message = parse(text))
            messages.append(std::move(*message));
    }
    return messages;
}

} // namespace tarnwell::KeptMessageIndex
