#pragma once

#include "classify/rules/QuickAddRules.h"

#include <QByteArray>
#include <QList>

namespace tarnwell {

class MessageListModel;

// The list's quick-add commands over the selected rows, taken in list order (rows
// outside the list are passed over). Each returns how many rules it added; saving
// the tables and judging the list again are the caller's.
namespace QuickAdd {

int addSenderDomains(RuleTables &tables, const MessageListModel &list, QList<int> rows);
int addCountries(RuleTables &tables, const MessageListModel &list, QList<int> rows);
int addExceptions(RuleTables &tables, const MessageListModel &list, QList<int> rows);

// One row of the mark-for-deletion dialog.
struct DialogRow
{
    QByteArray subject; // without its "Re:" and "Fwd:" prefixes
    QByteArray from;
    QByteArray realName;
    friend bool operator==(const DialogRow &, const DialogRow &) = default;
};

// The dialog holds this many messages; further selected ones are neither shown nor added.
inline constexpr int kDialogRows = 249;

QList<DialogRow> dialogRows(const MessageListModel &list, QList<int> rows);
// The rules of every row with a subject, in order (each inserted on top): a row
// whose subject is empty adds nothing, whatever else it holds.
int addDialogRows(RuleTables &tables, const MarkForDeletionChoice &choice, const QList<DialogRow> &rows);

} // namespace QuickAdd

} // namespace tarnwell
