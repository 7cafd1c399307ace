#pragma once

#include "RuleTable.h"

#include <QString>

namespace tarnwell {

// What the spam settings dialog does to the rows of a rule table, shared with
// tarnwell-cli.

// "&Insert" after the editor's OK: the row to fill. A table holding only its
// placeholder row has that row filled; otherwise an empty row goes in at the current
// row, so the new rule lands above it. With no current row (below 1) the row goes at
// the end.
int insertRowAt(RuleTable &table, int currentRow);

// "&Delete": removes the row, or empties the only rule row, which becomes the placeholder.
void deleteRuleRow(RuleTable &table, int row);

// The arrows: swaps the row with its neighbour (delta -1 up, +1 down). Returns the
// row the rule moved to; the same row when it could not move.
int moveRuleRow(RuleTable &table, int row, int delta);

// Clicking a heading: whole rows ordered by the column, stable; the hit count as a
// number, other columns ignoring case.
void sortRuleRows(RuleTable &table, int column, bool ascending);

bool isSortableColumn(RuleTableKind kind, int column);
bool isEditableColumn(RuleTableKind kind, int column);

// A typed hit count: the digits 0 to 9 alone, reading as a whole number.
bool isValidHitCount(const QString &text);

} // namespace tarnwell
