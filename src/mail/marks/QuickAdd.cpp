/*
 * Turns selected list rows into rules in RuleTables. The three per-sender commands share
 * addPerSender, each passing its own add function. The dialog path first builds DialogRow values
 * with dialogRows, which the caller may show and change, then adds them with addDialogRows.
 */
#include "QuickAdd.h"

#include "mail/MessageListModel.h"

#include "classify/text/SubjectPrefix.h"

#include <algorithm>

namespace tarnwell::QuickAdd {

namespace {

// The selected rows in list order, each once, within the list.
QList<int> inListOrder(const MessageListModel &list, QList<int> rows)
{
    // Sorting and removing duplicates gives list order with each row once, so a row selected twice
    // is offered to the tables only once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([&list](int row) { return row < 0 || row >= list.count(); });
    return rows;
}

// `add` reports whether it added a rule; the return value counts those, so senders that added
// nothing do not raise it.
int addPerSender(RuleTables &tables, const MessageListModel &list, const QList<int> &rows,
                 bool (*add)(RuleTables &, const QByteArray &))
{
    int added = 0;
    for (int row : inListOrder(list, rows))
        added += add(tables, list.row(row).sender) ? 1 : 0;
    return added;
}

} // namespace

int addSenderDomains(RuleTables &tables, const MessageListModel &list, QList<int> rows)
{
    return addPerSender(tables, list, rows, addSenderDomainRule);
}

int addCountries(RuleTables &tables, const MessageListModel &list, QList<int> rows)
{
    return addPerSender(tables, list, rows, addCountryRule);
}

int addExceptions(RuleTables &tables, const MessageListModel &list, QList<int> rows)
{
    return addPerSender(tables, list, rows, addWhiteListAddress);
}

QList<DialogRow> dialogRows(const MessageListModel &list, QList<int> rows)
{
    QList<DialogRow> result;
    for (int row : inListOrder(list, rows)) {
        // Only the first kDialogRows rows in list order are taken: with 300 selected rows, rows
        // 250 to 300 in that order are dropped.
        if (result.size() == kDialogRows)
            break;
        const MessageRow &message = list.row(row);
        // The subject is stored with its reply and forward prefixes already stripped, so the
        // dialog shows the stripped form.
        result.append({stripReFwd(message.subject), message.sender, message.realName});
    }
    return result;
}

int addDialogRows(RuleTables &tables, const MarkForDeletionChoice &choice, const QList<DialogRow> &rows)
{
    int added = 0;
    for (const DialogRow &row : rows) {
        // The check looks at the subject alone, so an emptied subject drops the row even with a
        // sender present.
        if (row.subject.isEmpty())
            continue;
        // addToList returns a count, not a flag, so one row may add more than one rule.
        added += addToList(tables, choice, row.subject, row.from, row.realName);
    }
    return added;
}

} // namespace tarnwell::QuickAdd
