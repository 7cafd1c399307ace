#pragma once

#include "LogRecords.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tarnwell {

class Clock;
class RegionalFormats;
class UserPrompter;

// The activity log file: one handle and one log-open flag for the whole program.
// The log path is asked for at each opening (the General settings' working copy);
// a blank path logs nothing. Lines are UTF-8 text, each ended by CR LF, appended
// and never rewritten.
class ActivityLog
{
public:
    struct Parts
    {
        std::function<QString()> path;
        const Clock &clock;
        const RegionalFormats &formats;
        UserPrompter &prompter;
    };

    explicit ActivityLog(Parts parts);
    ~ActivityLog();
    ActivityLog(const ActivityLog &) = delete;
    ActivityLog &operator=(const ActivityLog &) = delete;

    // Opens the log for appending unless it is open already; creates the file, and
    // its folder with the missing parents. isOpen() tells whether it worked.
    void OpenLogFile();
    void CloseLogFile();
    bool isOpen() const { return m_open; }

    // One line each: opened, written, closed. When a deletion run holds the log open
    // they write into it and leave it open, so that run's records still follow.
    void writeCheckLine(int messages, const QString &userName, const QString &server);
    void writeErrorLine(const QString &text, const QString &userName, const QString &server);
    void writeModeLine(bool enabled);
    void writeSafetyStopLine(int marked, int messages, const QString &userName, const QString &server);

    // Written only while the log is open (a deletion run opens it around its records).
    void writeDeletionRecord(const LogRecords::DeletedMessage &message);

    // The time stamp "ddd ddddd t" of now.
    QString stamp() const;

    static constexpr const char *kCannotCreateFolder = "Unable to create directory = \"%1\"  Logging will not take place.";

private:
    void writeOneLine(const QString &line);
    void write(const QStringList &lines);

    Parts m_parts;
    QFile m_file;
    bool m_open = false;
};

} // namespace tarnwell
