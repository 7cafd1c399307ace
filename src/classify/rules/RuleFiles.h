#pragma once

#include "DataFile.h"
#include "RuleTables.h"
#include "SpamOptions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tarnwell {

class DataFolder;
class KnownList;

// The working copy's files: the four rule files, "tarnwell.ini" and "known.lst".
// It remembers what each file held when it was last loaded or saved, so that a
// file changed behind the program's back (by hand, by tarnwell-cli) is reloaded
// instead of being overwritten with the tables in memory; and which files were
// rejected as corrupt or unreadable, so that none of them is ever saved over and
// nothing is deleted while the rules in memory are incomplete.
class RuleFiles
{
public:
    enum class File { Subject, Header, Sender, WhiteList, Options, Known };
    // In saving order: the four rule files, then the options; the blacklist last
    // (it is only ever read here).
    static constexpr std::array<File, 6> files{File::Subject, File::Header,  File::Sender,
                                               File::WhiteList, File::Options, File::Known};

    // What happened to one file that was found changed on disk.
    struct Change
    {
        File file;
        QString note; // for the status bar and standard error
    };

    RuleFiles(RuleTables &tables, SpamOptions &options, KnownList &known, const DataFolder &folder);

    QString fileName(File file) const;
    QString path(File file) const;

    // Loads the four rule tables and the options, every file that can be loaded. A
    // rejected rule file keeps its table as it was (empty at start). Returns the
    // rejection texts ("File contains no data or corrupt file " and the path, ...).
    QStringList load();
    // Loads the blacklist; false (and an empty list) when "known.lst" is missing.
    bool loadKnownList();

    // Reloads every file whose content differs from what was last loaded or saved.
    QList<Change> reloadChanged();

    // The end of a check: writes each rule table and the options, except a file that
    // changed on disk since it was last loaded or saved (it is reloaded instead, and
    // what this run added to it, such as hit counts, is dropped) and a rejected file
    // (never written over). allWritten is false when a write failed.
    struct SaveResult
    {
        bool allWritten = true;
        QList<Change> reloaded;
    };
    SaveResult save();

    // The files rejected at their last load, as their rejection texts.
    QStringList rejections() const;
    bool anyRejected() const;
    // Why marked messages must not be deleted now, for the status bar and the log;
    // empty while every rule file is loaded.
    QString deletionRefusal() const;

private:
    struct Seen
    {
        std::optional<QByteArray> digest; // none: the file was missing
        QString rejection;                // non-empty: rejected, never written over
    };

    Seen &seen(File file) { return m_seen[size_t(file)]; }
    const Seen &seen(File file) const { return m_seen[size_t(file)]; }
    bool changedOnDisk(File file, const DataFile::Read &read) const;
    // Replaces the working copy of one file with the bytes read from it.
    void apply(File file, const DataFile::Read &read);
    bool write(File file, const DataFile::Read &current);
    QString changedNote(File file, bool duringSave) const;

    RuleTables &m_tables;
    SpamOptions &m_options;
    KnownList &m_known;
    const DataFolder &m_folder;
    std::array<Seen, files.size()> m_seen;
};

} // namespace tarnwell
