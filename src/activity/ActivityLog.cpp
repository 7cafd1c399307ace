/*
 * Keeps one QFile for appending activity lines, with the path looked up through the Parts callback
 * at each opening. Each write function formats its text with LogRecords and a stamp built from the
 * clock and regional formats. The single-line writers open and close the log around themselves
 * unless it is already held open. Deletion records are written only while a caller holds the log
 * open.
 */
#include "ActivityLog.h"

#include "LogFileName.h"

#include "base/BlankText.h"
#include "platform/Clock.h"
#include "platform/PrivateFiles.h"
#include "platform/RegionalFormats.h"
#include "platform/UserPrompter.h"

#include <QDir>
#include <QFileInfo>

namespace tarnwell {

ActivityLog::ActivityLog(Parts parts) : m_parts(std::move(parts)) {}

ActivityLog::~ActivityLog()
{
    CloseLogFile();
}

void ActivityLog::OpenLogFile()
{
    if (m_open)
        return;
    const QString path = m_parts.path ? m_parts.path() : QString();
    // A blank path leaves m_open false, so every write is dropped.
    if (isBlankText(path.toUtf8()))
        return;
    // Set before the folder checks and cleared on each failure below, so isOpen() is false after
    // any failed opening.
    m_open = true;
    if (!QFileInfo::exists(path)) {
        const QString folder = logFolderPart(path);
        if (!folder.isEmpty() && !QDir(folder).exists()) {
            // mkpath also creates missing parents; success is judged by checking the folder again
            // afterwards.
            QDir().mkpath(folder);
            if (!QDir(folder).exists()) {
                m_open = false;
                m_parts.prompter.error(QString::fromLatin1(kCannotCreateFolder).arg(folder));
                return;
            }
        }
    }
    m_file.setFileName(path);
    // Append keeps every earlier line of the file.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append, PrivateFiles::kFile))
        m_open = false;
}

void ActivityLog::CloseLogFile()
{
    if (m_file.isOpen())
        m_file.close();
    // Cleared even when no file was opened, as after a blank path.
    m_open = false;
}

QString ActivityLog::stamp() const
{
    return m_parts.formats.logStamp(m_parts.clock.now());
}

void ActivityLog::write(const QStringList &lines)
{
    // While the log is closed, lines are dropped without notice.
    if (!m_open)
        return;
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    m_file.write(bytes);
    // Flushed after each batch so written lines reach the file at once.
    m_file.flush();
}

void ActivityLog::writeOneLine(const QString &line)
{
    // During a deletion run m_open is already true: OpenLogFile does nothing, the line is written,
    // and the log stays open for the run's records.
    const bool heldOpen = m_open;
    OpenLogFile();
    write({line});
    if (!heldOpen)
        CloseLogFile();
}

void ActivityLog::writeCheckLine(int messages, const QString &userName, const QString &server)
{
    writeOneLine(LogRecords::checkLine(messages, userName, server, stamp()));
}

void ActivityLog::writeErrorLine(const QString &text, const QString &userName, const QString &server)
{
    writeOneLine(LogRecords::errorLine(text, userName, server, stamp()));
}

void ActivityLog::writeModeLine(bool enabled)
{
    writeOneLine(LogRecords::modeLine(enabled, stamp()));
}

void ActivityLog::writeSafetyStopLine(int marked, int messages, const QString &userName, const QString &server)
{
    writeOneLine(LogRecords::safetyStopLine(marked, messages, userName, server, stamp()));
}

void ActivityLog::writeDeletionRecord(const LogRecords::DeletedMessage &message)
{
    // Does not open the log itself, so the record is lost unless a caller holds it open.
    write(LogRecords::deletionRecord(message, stamp()));
}

} // namespace tarnwell
