#pragma once

#include "RuleTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tarnwell {

// What the four rule editors share: their condition lists, the blank test and trim
// of typed text, and the cells every written row gets.

// One entry of a condition list: what the list shows and what the row's cell holds.
struct ConditionEntry
{
    const char *listText;
    const char *cellText;
};

enum class ConditionList {
    Subject,  // eight positions
    Sender,   // ten positions
    Header,   // the five text conditions
    WhiteList // the five text conditions
};

const QList<ConditionEntry> &conditionEntries(ConditionList list);
// The list texts in position order.
QStringList conditionListTexts(ConditionList list);
// The position whose cell text equals cellText exactly; -1 when none does.
int conditionPosition(ConditionList list, const QByteArray &cellText);
// The position named by its list text or its cell text (for typed commands); -1 when none.
int conditionNamed(ConditionList list, const QString &name);
// The cell text of a position; empty for -1 or a position past the list.
QByteArray conditionCell(ConditionList list, int position);

// Positions 0 to 4 take a text to match; the others test the whole field.
constexpr bool conditionTakesText(int position)
{
    return position >= 0 && position <= 4;
}

// Empty or only the blank characters (space, CR, LF, backspace).
bool isBlankEntry(const QString &text);
// Without leading and trailing blanks and control characters.
QString trimmedEntry(const QString &text);

QByteArray yesNo(bool yes);

// The mark choice's cells: "Del?" and the row image (check mark or question mark).
void writeMark(RuleTable &table, int row, int deleteColumn, bool deletes);
// A "Hits" cell that is empty becomes "0"; a count already there stays.
void fillEmptyHits(RuleTable &table, int row);

// An editor's values after OK, or the error box text that keeps it open.
template <class Values>
struct Checked
{
    std::optional<Values> values;
    QString error;
};

} // namespace tarnwell
