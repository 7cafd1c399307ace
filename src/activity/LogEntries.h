#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tarnwell {

// One "MAIL CHECK" line read back. Fields are trimmed texts, empty when not found.
struct CheckEntry
{
    int line = 0; // 1-based line of the file
    QString count;
    QString mailbox;
    QString server;
    QString date;
    QString time;
};

// One five-line deletion record read back; date and time are those of its stamp.
struct DeletionEntry
{
    int line = 0;
    QString mailbox;
    QString server;
    QString date;
    QString time;
    QString size;
    QString sender; // lower case: the address, and the real name when there was one
    QString domain; // the sender after its first at sign
};

// What the statistics work on: both kinds in file order, and the mailboxes named by
// check lines, each once regardless of case, in order of first appearance.
struct LogEntries
{
    QList<CheckEntry> checks;
    QList<DeletionEntry> deletions;
    QStringList mailboxes;
};

} // namespace tarnwell
