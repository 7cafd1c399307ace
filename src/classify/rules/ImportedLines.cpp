/*
 * Turns imported text into rule rows. Neighbouring repeats are dropped first, then each line that
 * is not blank becomes one trimmed row in the subject table or the white list.
 */
#include "ImportedLines.h"

#include "RuleEditorCommon.h"
#include "RuleTableEdits.h"

#include "platform/ByteText.h"

namespace tarnwell {

QStringList withoutNeighbouringDuplicates(const QStringList &lines)
{
    QStringList kept;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Only adjacent repeats go: ["a","a","b"] gives ["a","b"], but ["a","b","a"] stays whole.
        if (i == 0 || lines[i] != lines[i - 1])
            kept.append(lines[i]);
    }
    return kept;
}

int importLines(RuleTable &table, const QStringList &lines)
{
    // For any other table kind the table is left unchanged and 0 is returned.
    if (table.kind() != RuleTableKind::Subject && table.kind() != RuleTableKind::WhiteList)
        return 0;
    int added = 0;
    for (const QString &line : lines) {
        if (isBlankEntry(line))
            continue;
        const QByteArray text = storedBytes(trimmedEntry(line));
        if (table.kind() == RuleTableKind::Subject)
            appendRule(table, {"", "Contains (whole word)", text, "No", "Yes", "0"});
        else
            appendRule(table, {"E-mail address", "Equals", text, "No", "0", "", "3"});
        ++added;
    }
    return added;
}

} // namespace tarnwell
