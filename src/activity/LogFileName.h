#pragma once

#include <QDate>
#include <QString>

namespace tarnwell {

class RegionalFormats;
enum class LogNameChoice;

// The folder part of a log path: up to and including the last "/" (or, on Windows,
// the last backslash or the drive's ":"); empty when there is none.
QString logFolderPart(const QString &path);

// The log path for today under the log name choice: "Asis" keeps it; "Month" puts
// the user's abbreviated month name and the two-digit year ("Feb01.txt"), "Quarter"
// "Q1_" to "Q4_" and the two-digit year ("Q4_01.txt") in place of the file name.
QString applyLogNameRule(const QString &path, LogNameChoice choice, const QDate &today,
                         const RegionalFormats &formats);

} // namespace tarnwell
