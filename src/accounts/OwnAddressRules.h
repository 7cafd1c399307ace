#pragma once

#include "MailboxList.h"

#include <QString>

#include <array>

namespace tarnwell {

class RuleTable;

// The header rules that keep a user's own mail from being judged: when a slot's
// mailbox is changed (and it has a password and takes part in checking), a rule
// "To does not contain" its own address goes to the top of the header rules. The
// names remembered at show make a second OK, or a cancelled change, add nothing.
class OwnAddressRules
{
public:
    // The mailbox names right after the list was read for showing.
    void rememberNamesAtShow(const MailboxList &list);
    const QString &nameAtShow(int slot) const { return m_namesAtShow.at(slot - 1); }

    // Adds one rule per changed slot, slot 1 first (each new rule on top). Returns
    // how many were added; the caller saves the rule tables when any were.
    int addForChangedSlots(const MailboxList &list, RuleTable &headerRules);

    // The "Matches" cell for a slot: the mailbox, with "@" and the server when it has
    // no at sign, then " - MailBox #" and the slot number.
    static QString matchesText(const MailboxAccount &account);

private:
    std::array<QString, MailboxList::kSlots> m_namesAtShow;
};

} // namespace tarnwell
