#pragma once

#include "recyclebin/KeptMessage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarnwell {

class Clock;
class DataFolder;

// Copies of the messages deleted on a server, one ".eml" file each (the bytes the
// server sent, which mail programs import), named so that they sort by the time of
// deletion, with an index of what the list showed of each. The folder and the
// files are the user's alone, since they hold mail.
class RecycleBin
{
public:
    // The bin's folder inside the data folder.
    static constexpr const char *kFolderName = "recyclebin";
    static constexpr const char *kIndexName = "index.jsonl";

    RecycleBin(QString folder, const Clock &clock);
    // The bin of a data folder.
    RecycleBin(const DataFolder &dataFolder, const Clock &clock);

    const QString &folder() const { return m_folder; }

    // Keeps a copy of a message about to be deleted; `about` gets its id and time
    // of deletion. Nothing is kept (and the reason is in `error`) when the file or
    // its index line cannot be written whole.
    std::optional<KeptMessage> keep(KeptMessage about, const QByteArray &message, QString &error);

    // Every kept message, newest first.
    QList<KeptMessage> messages() const;
    std::optional<KeptMessage> find(const QString &id) const;
    QString filePath(const QString &id) const;
    // The kept bytes; empty when the file is gone.
    QByteArray read(const QString &id) const;

    // Deletes copies for good (also those of a deletion the server did not commit).
    bool remove(const QStringList &ids, QString &error);
    bool empty(QString &error);
    // Deletes the copies kept longer than `days` days, and older files no index
    // line names (left by a run that ended before its index was written). Returns
    // how many kept messages went.
    int purge(int days);

    // Copies a kept message into a folder as ID.eml; returns that file's path.
    std::optional<QString> exportTo(const QString &id, const QString &folder, QString &error) const;

private:
    bool prepareFolder(QString &error) const;
    QString indexPath() const;
    QList<KeptMessage> readIndex() const;
    bool writeIndex(const QList<KeptMessage> &messages, QString &error) const;
    QString newId(const QDateTime &when) const;

    QString m_folder;
    const Clock &m_clock;
    mutable bool m_prepared = false; // the folder exists and is the user's alone
};

} // namespace tarnwell
