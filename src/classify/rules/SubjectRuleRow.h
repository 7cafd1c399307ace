#pragma once

#include "RuleEditorCommon.h"

namespace tarnwell {

// The subject rule editor's values and the row they make.
struct SubjectRule
{
    int condition = 0; // position in the subject condition list; -1 none
    QString text;      // kept even when the condition takes no text
    bool caseMatters = false;
    bool deletes = true;

    static const QStringList &suggestions(); // the 44 offered words

    static SubjectRule fromRow(const RuleTable &table, int row);
    // OK: a blank text is refused for a condition that takes one; else the text is trimmed.
    Checked<SubjectRule> checked() const;
    // Every cell but the hit count, which only becomes "0" when empty.
    void writeRow(RuleTable &table, int row) const;
};

inline const QString kSubjectBlankError = QStringLiteral("The subject line cannot be blank");

} // namespace tarnwell
