#include "OwnAddressRules.h"

#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTable.h"
#include "classify/rules/RuleTableEdits.h"
#include "platform/ByteText.h"
#include "platform/pop3/ServerAddress.h"

namespace tarnwell {

namespace {
constexpr quint16 kDefaultPop3Port = 110;
}

void OwnAddressRules::rememberNamesAtShow(const MailboxList &list)
{
    for (int slot = 1; slot <= MailboxList::kSlots; ++slot)
        m_namesAtShow[slot - 1] = list.account(slot).mailbox;
}

QString OwnAddressRules::matchesText(const MailboxAccount &account)
{
    QString address = account.mailbox;
    // The host alone: "pop3s://" and a port are no part of an address, and a rule
    // naming them would match no message, marking all of them.
    if (!address.contains(QLatin1Char('@')))
        address += QLatin1Char('@') + ServerAddress::parse(account.server, kDefaultPop3Port).host;
    return address + QStringLiteral(" - MailBox #") + QString::number(account.slot);
}

int OwnAddressRules::addForChangedSlots(const MailboxList &list, RuleTable &headerRules)
{
    int added = 0;
    for (int slot = 1; slot <= MailboxList::kSlots; ++slot) {
        const MailboxAccount &account = list.account(slot);
        QString &atShow = m_namesAtShow[slot - 1];
        if (account.mailbox == atShow || account.password.isEmpty() || !account.check)
            continue;
        atShow = account.mailbox;
        QList<QByteArray> cells(headerRules.columnCount());
        cells[HeaderColumn::What] = QByteArrayLiteral("To does not contain");
        cells[HeaderColumn::Matches] = storedBytes(matchesText(account));
        cells[HeaderColumn::Case] = QByteArrayLiteral("No");
        cells[HeaderColumn::Delete] = QByteArrayLiteral("Yes");
        cells[HeaderColumn::Hits] = QByteArrayLiteral("0");
        // An empty table's placeholder row takes the rule rather than trailing it.
        if (headerRules.holdsOnlyPlaceholder())
            appendRule(headerRules, cells);
        else
            insertRule(headerRules, cells);
        ++added;
    }
    return added;
}

} // namespace tarnwell
