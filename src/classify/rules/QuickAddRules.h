#pragma once

#include "RuleTables.h"

#include <QByteArray>

namespace tarnwell {

// The rows the list's quick-add commands put into the rule tables. The first three
// append (filling the placeholder row of an empty table) with a hit count of "0";
// a returned false means the message gave nothing to add.

// Sender rule "Domain name" "Equals" senderDomain(address), deleting.
bool addSenderDomainRule(RuleTables &tables, const QByteArray &address);
// Sender rule "Domain name" "Ends with" the country suffix (".uk"), deleting; none
// for an address without one (".com").
bool addCountryRule(RuleTables &tables, const QByteArray &address);
// White-list row "E-mail address" "Equals" address with the default friend image.
bool addWhiteListAddress(RuleTables &tables, const QByteArray &address);

// Which rules the mark-for-deletion dialog adds for each of its rows.
struct MarkForDeletionChoice
{
    bool subject = true; // "Always delete mail with these particular subject headings"
    bool from = true;    // "Always delete mail from these particular senders"
    bool names = true;   // "Always delete mail with these real names"
};

// One dialog row: a case-sensitive subject rule "Contains" subject, a sender rule
// "E-mail address" "Equals" from and one "Real name" "Equals" realName, each deleting,
// each inserted as the first rule row with a hit count of "1"; blank texts and
// unchecked boxes add nothing. Returns how many rules were added.
int addToList(RuleTables &tables, const MarkForDeletionChoice &choice, const QByteArray &subject,
              const QByteArray &from, const QByteArray &realName);

} // namespace tarnwell
