/*
 * Row 0 is skipped, and the first row with a blank column 1 ends the scan; rows after it are never
 * judged.
 */
#include "RuleScan.h"

#include "classify/rules/RuleTable.h"
#include "base/BlankText.h"

namespace tarnwell {

int scannedRowsEnd(const RuleTable &table)
{
    int row = 1;
    while (row < table.rowCount() && !isBlankText(table.cell(row, 1)))
        ++row;
    return row;
}

} // namespace tarnwell
