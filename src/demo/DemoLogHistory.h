#pragma once

#include <QDateTime>
#include <QString>

namespace tarnwell {

class RegionalFormats;
class UserPrompter;

// A few weeks of made-up activity in the demo's log, so that the statistics have
// something to show: several checks a day, now and then a deletion run with its
// records and the listing after it. The same every time for the same `now`.
namespace DemoLogHistory {

inline constexpr int kDays = 21;

void write(const QString &logPath, const QDateTime &now, const RegionalFormats &formats, UserPrompter &prompter);

} // namespace DemoLogHistory

} // namespace tarnwell
