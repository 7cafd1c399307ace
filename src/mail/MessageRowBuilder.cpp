/*
 * Builds a list row from one listed header. Subject, and From split into address and display name,
 * stay as bytes. The size comes from the listing, and the Date value goes through dateColumn with
 * the builder's formats.
 */
#include "MessageRowBuilder.h"

#include "message/AddressSplit.h"
#include "message/HeaderField.h"
#include "message/MailDate.h"
#include "platform/pop3/HeaderEntry.h"

namespace tarnwell {

MessageRow MessageRowBuilder::build(const HeaderEntry &entry) const
{
    MessageRow row;
    const QList<QByteArray> lines = entry.lines.toList();
    row.subject = headerField(lines, QByteArrayLiteral("Subject"));
    const MailAddress from = addressField(lines, QByteArrayLiteral("From"));
    row.sender = from.address;
    row.realName = from.name;
    row.size = entry.size;
    row.date = dateColumn(headerField(lines, QByteArrayLiteral("Date")), m_formats);
    return row;
}

} // namespace tarnwell
