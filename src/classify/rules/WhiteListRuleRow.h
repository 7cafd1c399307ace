#pragma once

#include "base/Mark.h"
#include "RuleEditorCommon.h"

namespace tarnwell {

// The white-list editor's values and the row they make.
struct WhiteListRule
{
    enum class Kind { Address, Domain, HeaderLine };

    Kind kind = Kind::Address;
    QString text;
    int line = 0;      // position in lineTexts(); -1 none
    int condition = 0; // position in the white-list condition list; -1 none
    bool caseMatters = false;
    Mark friendImage = kFirstFriendImage; // 3 to 14

    // "Subject:", "CC:", "Reply-To:", "To:", "Any Header".
    static const QStringList &lineTexts();

    static WhiteListRule fromRow(const RuleTable &table, int row);
    Checked<WhiteListRule> checked() const;
    void writeRow(RuleTable &table, int row) const;
};

inline const QString kWhiteListEmailBlankError = QStringLiteral("The email line cannot be blank");
inline const QString kWhiteListDomainBlankError = QStringLiteral("The domain line cannot be blank");
inline const QString kWhiteListLineBlankError = QStringLiteral("The subject line cannot be blank");

} // namespace tarnwell
