#pragma once

#include "RuleEditorCommon.h"

namespace tarnwell {

// The sender rule editor's values and the row they make.
struct SenderRule
{
    enum Field { EmailAddress, DomainName, RealName };

    int field = DomainName; // -1 none
    int condition = 2;      // position in the sender condition list; -1 none
    QString text;
    bool deletes = true;

    static const QStringList &fieldTexts(); // "E-mail address", "Domain name", "Real name"
    static const QStringList &suggestions(); // the 54 offered words

    static SenderRule fromRow(const RuleTable &table, int row);
    // OK: a blank text is refused where the condition takes one; where it takes none
    // the text is dropped. The text is trimmed.
    Checked<SenderRule> checked() const;
    void writeRow(RuleTable &table, int row) const;
    // "Block out a country": the domain ending with the suffix (".CN").
    void blockCountry(const QString &suffix);
};

inline const QString kSenderBlankError = QStringLiteral("The Sender field cannot be left blank.");

} // namespace tarnwell
