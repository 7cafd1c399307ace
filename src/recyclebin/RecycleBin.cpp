/*
 * Keeps each deleted message as its own file in a private folder, with a line-per-entry index
 * beside it. keep writes the file before it appends the index line. messages lists only entries
 * whose file still exists, sorted newest first by id. remove, empty and purge rewrite the index in
 * one replace before they delete files. purge also ages out files that no index line names.
 */
#include "RecycleBin.h"

#include "recyclebin/KeptMessageIndex.h"

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>

namespace tarnwell {

namespace {

// Every kept file and exported copy uses this extension.
const QString kSuffix = QStringLiteral(".eml");

// Falls back to a generic reason when Qt leaves the error text empty.
QString describe(const QFileDevice &file)
{
    return file.errorString().isEmpty() ? QStringLiteral("write failed") : file.errorString();
}

// Writes a new file of the user's alone; false, with the reason, unless every
// byte reached the file.
bool writeNewFile(const QString &path, const QByteArray &bytes, QString &error)
{
    QFile file(path);
    // NewOnly makes the open fail if the file already exists, so an existing file is never
    // overwritten. The file is created with private permissions.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, PrivateFiles::kFile)) {
        error = describe(file);
        return false;
    }
    // A short write or a failed flush removes the partial file, so no incomplete copy is left.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = describe(file);
        file.close();
        file.remove();
        return false;
    }
    file.close();
    // Closing can still fail, for example on a full disk; the file is removed in that case too.
    if (file.error() != QFileDevice::NoError) {
        error = describe(file);
        file.remove();
        return false;
    }
    return true;
}

} // namespace

// The clock is held by reference and must outlive the bin.
RecycleBin::RecycleBin(QString folder, const Clock &clock) : m_folder(std::move(folder)), m_clock(clock) {}

// The folder is the bin's folder name inside the data folder.
RecycleBin::RecycleBin(const DataFolder &dataFolder, const Clock &clock)
    : RecycleBin(dataFolder.file(QString::fromLatin1(kFolderName)), clock)
{
}

QString RecycleBin::indexPath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(kIndexName));
}

QString RecycleBin::filePath(const QString &id) const
{
    return QDir(m_folder).filePath(id + kSuffix);
}

bool RecycleBin::prepareFolder(QString &error) const
{
    // The cached flag is trusted only while the folder still exists, so a folder deleted during
    // the run is created again.
    if (m_prepared && QFileInfo::exists(m_folder))
        return true;
    QDir dir(m_folder);
    // mkpath(".") creates the folder together with any missing parents.
    if (!dir.exists() && !dir.mkpath(QStringLiteral("."))) {
        error = QStringLiteral("cannot create the folder %1").arg(m_folder);
        return false;
    }
    QFile::setPermissions(m_folder, PrivateFiles::kFolder);
    m_prepared = true;
    return true;
}

// "yyyyMMdd-HHmmss-zzz-n" in UTC: sorts by the time of deletion, and n keeps
// copies made in the same millisecond apart.
QString RecycleBin::newId(const QDateTime &when) const
{
    // Ids for deletions in the same UTC millisecond share a stem, and the counter keeps them
    // apart.
    const QString stem = when.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // Counts from -0001 upward and returns the first number with no file yet. Four-digit padding
    // keeps the ids in time order when sorted as text.
    for (int n = 1;; ++n) {
        const QString id = stem + QStringLiteral("-%1").arg(n, 4, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(filePath(id)))
            return id;
    }
}

std::optional<KeptMessage> RecycleBin::keep(KeptMessage about, const QByteArray &message, QString &error)
{
    // The folder must exist with private permissions before any message is written.
    if (!prepareFolder(error))
        return std::nullopt;
    // The time and the id are set here, so whatever the caller put in these fields is replaced.
    about.deletedAt = m_clock.now();
    about.id = newId(about.deletedAt);
    const QString path = filePath(about.id);
    // The message file is written before the index line. An interruption in between leaves an
    // unnamed file, which purge later removes by its own age.
    if (!writeNewFile(path, message, error))
        return std::nullopt;

    QFile index(indexPath());
    const QByteArray line = KeptMessageIndex::line(about);
    // The index is opened for appending, so keeping one message adds one line and rewrites
    // nothing.
    if (!index.open(QIODevice::WriteOnly | QIODevice::Append, PrivateFiles::kFile)
        || index.write(line) != line.size() || !index.flush()) {
        error = describe(index);
        // A line cut short is skipped when the index is read; the file goes.
        QFile::remove(path);
        return std::nullopt;
    }
    return about;
}

QList<KeptMessage> RecycleBin::readIndex() const
{
    QFile file(indexPath());
    // A missing index means the bin is empty and is not treated as an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return KeptMessageIndex::parseAll(file.readAll());
}

bool RecycleBin::writeIndex(const QList<KeptMessage> &messages, QString &error) const
{
    QByteArray bytes;
    for (const KeptMessage &message : messages)
        bytes += KeptMessageIndex::line(message);
    // QSaveFile writes to a temporary file and replaces the index only on commit, so any failure
    // leaves the old index whole.
    QSaveFile file(indexPath());
    if (!file.open(QIODevice::WriteOnly)) {
        error = describe(file);
        return false;
    }
    // Permissions are set on the temporary file, so the replaced index is private from the start.
    file.setPermissions(PrivateFiles::kFile);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = describe(file);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = describe(file);
        return false;
    }
    return true;
}

QList<KeptMessage> RecycleBin::messages() const
{
    QList<KeptMessage> messages;
    for (KeptMessage &message : readIndex()) {
        // Entries whose file is gone are hidden, so find and exportTo only see copies that can be
        // read.
        if (QFileInfo::exists(filePath(message.id)))
            messages.append(std::move(message));
    }
    // Ids begin with a UTC timestamp, so a descending text order puts the newest first. The stable
    // sort keeps index order for equal ids.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const KeptMessage &a, const KeptMessage &b) { return a.id > b.id; });
    return messages;
}

std::optional<KeptMessage> RecycleBin::find(const QString &id) const
{
    // Searches the filtered listing, so an id whose file is missing is not found.
    for (const KeptMessage &message : messages()) {
        if (message.id == id)
            return message;
    }
    return std::nullopt;
}

QByteArray RecycleBin::read(const QString &id) const
{
    QFile file(filePath(id));
    // A missing or unreadable file reads as empty bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool RecycleBin::remove(const QStringList &ids, QString &error)
{
    // An empty list returns at once and does not rewrite the index.
    if (ids.isEmpty())
        return true;
    // The set collapses duplicate ids, so each file is deleted only once.
    const QSet<QString> going(ids.cbegin(), ids.cend());
    QList<KeptMessage> staying;
    for (KeptMessage &message : readIndex()) {
        if (!going.contains(message.id))
            staying.append(std::move(message));
    }
    // The index is rewritten before any file is deleted. If the rewrite fails, nothing is deleted
    // and the listing stays as it was.
    if (!writeIndex(staying, error))
        return false;
    bool ok = true;
    // Ids not found in the index still have their files deleted. If several deletions fail, error
    // holds the reason for the last one.
    for (const QString &id : going) {
        QFile file(filePath(id));
        if (file.exists() && !file.remove()) {
            error = describe(file);
            ok = false;
        }
    }
    return ok;
}

bool RecycleBin::empty(QString &error)
{
    QStringList ids;
    // Only ids named in the index are removed; files that no line names are left for purge.
    for (const KeptMessage &message : readIndex())
        ids.append(message.id);
    return remove(ids, error);
}

int RecycleBin::purge(int days)
{
    // With no folder there is nothing to age, and nothing is created.
    if (!QFileInfo::exists(m_folder))
        return 0;
    // With days = 30, entries deleted more than 30 days ago go. A negative count is treated as 0,
    // so every entry deleted before now goes.
    const QDateTime limit = m_clock.now().addDays(-qMax(0, days));
    QStringList old;
    QSet<QString> named;
    // Collects the file names the index vouches for, so the later sweep only touches files that no
    // line names.
    for (const KeptMessage &message : readIndex()) {
        named.insert(message.id + kSuffix);
        if (message.deletedAt < limit)
            old.append(message.id);
    }
    QString error;
    if (!remove(old, error))
        return 0;
    // A file no line names is aged by its own time, so a lost index loses nothing early.
    const QFileInfoList files = QDir(m_folder).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files);
    // Each file that no line names and that was last modified before the limit is deleted; a
    // failure is ignored.
    for (const QFileInfo &file : files) {
        if (!named.contains(file.fileName()) && file.lastModified() < limit)
            QFile::remove(file.filePath());
    }
    // Counts old index entries, including those whose file was already gone.
    return int(old.size());
}

std::optional<QString> RecycleBin::exportTo(const QString &id, const QString &folder, QString &error) const
{
    // The id must be one the bin lists. parse has already limited such ids to plain file names
    // inside one folder.
    if (!find(id)) {
        error = QStringLiteral("No kept message has the id %1").arg(id);
        return std::nullopt;
    }
    if (!QFileInfo(folder).isDir()) {
        error = QStringLiteral("%1 is not a folder").arg(folder);
        return std::nullopt;
    }
    const QString target = QDir(folder).filePath(id + kSuffix);
    // NewOnly makes the export fail rather than overwrite a file of the same name in the target
    // folder.
    if (!writeNewFile(target, read(id), error)) {
        // Puts the target path in front of the write error, so the user can see which file failed.
        error = QStringLiteral("Cannot write %1: %2").arg(target, error);
        return std::nullopt;
    }
    return target;
}

} // namespace tarnwell
