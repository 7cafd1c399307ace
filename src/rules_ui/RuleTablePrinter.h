#pragma once

#include <QDateTime>
#include <QString>

class QPrinter;

namespace tarnwell {

class RuleTable;

// Prints a whole rule table, portrait and centred: the title at the top centre, the
// date (day/month/year) at the top left, the time at the top right and "Page" n at
// the bottom right of every page; the headings repeat on each page. Hidden columns
// are left out; image columns show their pictures.
void printRuleTable(QPrinter &printer, const RuleTable &table, const QString &title,
                    const QDateTime &when = QDateTime::currentDateTime());

} // namespace tarnwell
