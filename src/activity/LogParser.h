#pragma once

#include "LogEntries.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace tarnwell {

// Reads the activity log back by the fixed positions its writer's literals give.
// Check lines and deletion records become entries; error lines, mode lines, safety
// stops and anything else are passed over. Bytes that are not valid UTF-8 read as Latin-1.
class LogParser
{
public:
    // The time of day used for a line whose stamp has fewer than two spaces
    // (asked for at most once per parse).
    explicit LogParser(std::function<QString()> timeNow) : m_timeNow(std::move(timeNow)) {}

    // Told now and then how many bytes have been read, for a progress bar.
    using Progress = std::function<void(qsizetype bytesRead)>;

    LogEntries parse(QByteArrayView text, const Progress &progress = {}) const;
    // Nothing when the file cannot be read.
    std::optional<LogEntries> readFile(const QString &path, const Progress &progress = {}) const;

private:
    std::function<QString()> m_timeNow;
};

} // namespace tarnwell
