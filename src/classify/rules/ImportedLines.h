#pragma once

#include "RuleTable.h"

#include <QStringList>

namespace tarnwell {

// The import dialog's OK: the lines in their order, each line that equals (case
// included) the line just before it left out.
QStringList withoutNeighbouringDuplicates(const QStringList &lines);

// Adds one row per line that is not blank, as "I&mport" does: subject rules become
// "Contains (whole word)" rules that delete, white-list lines e-mail addresses with
// friend image 3. The placeholder row is filled first. Other tables take nothing.
// Returns the number of rows added.
int importLines(RuleTable &table, const QStringList &lines);

} // namespace tarnwell
