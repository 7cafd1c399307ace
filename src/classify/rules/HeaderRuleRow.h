#pragma once

#include "RuleEditorCommon.h"

namespace tarnwell {

// The header rule editor's values and the row they make.
struct HeaderRule
{
    enum class Kind {
        HeaderText,        // "Message Header"
        ReplyToMismatch,   // the sender does not match Reply-To
        OwnAddressMissing, // To does not hold the mailbox's own address
        SenderEqualsTo,
    };

    Kind kind = Kind::HeaderText;
    int condition = 0; // position in the header condition list; -1 none
    QString text = QStringLiteral("X-1");
    bool caseMatters = false;
    bool deletes = true;
    QString toText;      // the own address, without the mailbox tail
    int mailboxSlot = 0; // 1 to 12; 0 none

    static const QStringList &suggestions(); // the 16 offered header texts

    static HeaderRule fromRow(const RuleTable &table, int row);
    Checked<HeaderRule> checked() const;
    void writeRow(RuleTable &table, int row) const;
    // "Block out a country": a header text rule ending with the suffix, case ignored.
    void blockCountry(const QString &suffix);

    // What an own-address rule's "Matches" holds after the address.
    static constexpr QLatin1StringView kMailboxTail{" - MailBox #"};
};

inline const QString kHeaderBlankError = QStringLiteral("The header text cannot be blank");
inline const QString kHeaderToBlankError = QStringLiteral("The TO field cannot be blank");

} // namespace tarnwell
