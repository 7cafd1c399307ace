#pragma once

#include <QString>
#include <QStringList>

namespace tarnwell {

// The Internet country suffixes offered by "Block out a country": 243 entries, each
// the two-letter code, a tab and the country's English name.
const QStringList &countryEntries();

struct CountrySuffix
{
    QString suffix;  // a dot and the code: ".CN"
    QString country; // "China"
};

// The suffix and name of one entry; both empty for a text without a tab.
CountrySuffix countryOfEntry(const QString &entry);

} // namespace tarnwell
