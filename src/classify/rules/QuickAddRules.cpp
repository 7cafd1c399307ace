/*
 * Builds rule rows from one message's sender address, subject and real name, and puts them into
 * the sender, subject and white-list tables through appendRule and insertRule.
 */
#include "QuickAddRules.h"

#include "RuleTableEdits.h"

#include "base/BlankText.h"
#include "classify/text/SenderAddress.h"

namespace tarnwell {

bool addSenderDomainRule(RuleTables &tables, const QByteArray &address)
{
    // A blank address adds nothing; otherwise the rule matches senderDomain of the address.
    if (isBlankText(address))
        return false;
    appendRule(tables.gridFrom, {{}, "Domain name", "Equals", senderDomain(address), "Yes", "0"});
    return true;
}

bool addCountryRule(RuleTables &tables, const QByteArray &address)
{
    const QByteArray suffix = countrySuffix(address);
    // An empty suffix means the address has no country suffix, so no row is added.
    if (suffix.isEmpty())
        return false;
    appendRule(tables.gridFrom, {{}, "Domain name", "Ends with", suffix, "Yes", "0"});
    return true;
}

bool addWhiteListAddress(RuleTables &tables, const QByteArray &address)
{
    if (isBlankText(address))
        return false;
    // "3" fills the friend image column, the same image that imported white-list lines get.
    appendRule(tables.gridExcept, {"E-mail address", "Equals", address, "No", "0", {}, "3"});
    return true;
}

int addToList(RuleTables &tables, const MarkForDeletionChoice &choice, const QByteArray &subject,
              const QByteArray &from, const QByteArray &realName)
{
    // Each of the three rules is added on its own, so the count is 0 to 3. For example, a blank
    // subject with a sender address and a real name gives 2.
    int added = 0;
    if (choice.subject && !isBlankText(subject)) {
        insertRule(tables.gridSubject, {{}, "Contains", subject, "Yes", "Yes", "1"});
        ++added;
    }
    if (choice.from && !isBlankText(from)) {
        insertRule(tables.gridFrom, {{}, "E-mail address", "Equals", from, "Yes", "1"});
        ++added;
    }
    if (choice.names && !isBlankText(realName)) {
        insertRule(tables.gridFrom, {{}, "Real name", "Equals", realName, "Yes", "1"});
        ++added;
    }
    return added;
}

} // namespace tarnwell
