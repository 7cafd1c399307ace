/*
 * Keeps the six data files of the working copy in step with memory. Every read goes through
 * apply(), which stores a digest of what was read in m_seen and loads it into the tables, the
 * options or the blacklist, noting a rejection text when a rule file or the options cannot be
 * used. changedOnDisk() compares a fresh read with that digest, so reloadChanged() and save()
 * reload files edited elsewhere, and save() writes only unrejected files whose disk content is
 * still the one last seen.
 */
#include "RuleFiles.h"

#include "GridFile.h"
#include "IniDocument.h"
#include "KnownList.h"
#include "RuleTableKind.h"
#include "SpamOptionsFile.h"
#include "SpamSettingsFiles.h"

#include "platform/DataFolder.h"

#include <QCryptographicHash>

namespace tarnwell {

namespace {

// The four grid files map to their table kind; the options and the blacklist give none, which
// sends fileName(), apply() and write() down their other branches.
std::optional<RuleTableKind> tableOf(RuleFiles::File file)
{
    switch (file) {
    case RuleFiles::File::Subject:
        return RuleTableKind::Subject;
    case RuleFiles::File::Header:
        return RuleTableKind::Header;
    case RuleFiles::File::Sender:
        return RuleTableKind::Sender;
    case RuleFiles::File::WhiteList:
        return RuleTableKind::WhiteList;
    case RuleFiles::File::Options:
    case RuleFiles::File::Known:
        break;
    }
    return std::nullopt;
}

// What a file held, to notice a change: the digest of its bytes; a file that cannot
// be read is told apart only by how it failed.
std::optional<QByteArray> digestOf(const DataFile::Read &read)
{
    switch (read.status) {
    case DataFile::Status::Missing:
        return std::nullopt;
    case DataFile::Status::CannotOpen:
        // Fixed texts make a file that goes from unopenable to too large count as changed, while
        // one that stays unreadable in the same way does not.
        return QByteArray("cannot open");
    case DataFile::Status::TooLarge:
        return QByteArray("too large");
    case DataFile::Status::Ok:
        break;
    }
    return QCryptographicHash::hash(read.bytes, QCryptographicHash::Sha256);
}

} // namespace

RuleFiles::RuleFiles(RuleTables &tables, SpamOptions &options, KnownList &known, const DataFolder &folder)
    : m_tables(tables), m_options(options), m_known(known), m_folder(folder)
{
}

QString RuleFiles::fileName(File file) const
{
    if (const auto kind = tableOf(file))
        return ruleFileName(*kind);
    if (file == File::Options)
        return spamOptionsFileName();
    return QStringLiteral("known.lst");
}

QString RuleFiles::path(File file) const
{
    return m_folder.file(fileName(file));
}

QStringList RuleFiles::load()
{
    for (File file : files) {
        if (file != File::Known)
            apply(file, DataFile::read(path(file), DataFile::kMaxBytes));
    }
    return rejections();
}

bool RuleFiles::loadKnownList()
{
    const DataFile::Read read = DataFile::read(path(File::Known), DataFile::kMaxBytes);
    apply(File::Known, read);
    return read.status == DataFile::Status::Ok;
}

QList<RuleFiles::Change> RuleFiles::reloadChanged()
{
    QList<Change> changes;
    for (File file : files) {
        const DataFile::Read read = DataFile::read(path(file), DataFile::kMaxBytes);
        // A file missing at the last load and still missing compares equal, both digests being
        // none; one created since then is reloaded.
        if (!changedOnDisk(file, read))
            continue;
        apply(file, read);
        changes.append({file, changedNote(file, false)});
    }
    return changes;
}

RuleFiles::SaveResult RuleFiles::save()
{
    SaveResult result;
    for (File file : files) {
        const DataFile::Read current = DataFile::read(path(file), DataFile::kMaxBytes);
        // Checked first, so a table edited by hand is reloaded and what this run gathered in
        // memory for it is dropped instead of overwriting the edit.
        if (changedOnDisk(file, current)) {
            apply(file, current);
            result.reloaded.append({file, changedNote(file, true)});
        } else if (file != File::Known && seen(file).rejection.isEmpty()) {
            // &= still calls write() for each later file, so one failed write does not stop the
            // rest from being saved.
            result.allWritten &= write(file, current);
        }
    }
    return result;
}

QStringList RuleFiles::rejections() const
{
    QStringList texts;
    for (const Seen &s : m_seen) {
        if (!s.rejection.isEmpty())
            texts.append(s.rejection);
    }
    return texts;
}

bool RuleFiles::anyRejected() const
{
    return !rejections().isEmpty();
}

QString RuleFiles::deletionRefusal() const
{
    const QStringList texts = rejections();
    if (texts.isEmpty())
        return {};
    return QStringLiteral("Deleting is refused while the rules are incomplete: ") + texts.join(QStringLiteral("; "))
           + QStringLiteral(". Mend or remove that file to delete again.");
}

bool RuleFiles::changedOnDisk(File file, const DataFile::Read &read) const
{
    return digestOf(read) != seen(file).digest;
}

void RuleFiles::apply(File file, const DataFile::Read &read)
{
    Seen &s = seen(file);
    // The digest is stored even for rejected content, so the same bad bytes are not applied again
    // on every reload; only new content brings another apply().
    s.digest = digestOf(read);
    s.rejection.clear();
    if (const auto kind = tableOf(file)) {
        const GridFile::Status status = loadRuleTable(m_tables.table(*kind), read);
        if (status != GridFile::Status::Ok)
            s.rejection = GridFile::rejection(status, path(file));
        // A rejected table keeps whatever loadRuleTable() left in it; for a file that cannot be
        // opened that is its previous content.
        return;
    }
    if (file == File::Known) {
        // An unreadable blacklist only means fewer marks.
        if (read.status == DataFile::Status::Ok)
            m_known.load(read.bytes);
        else
            m_known.clear();
        return;
    }
    switch (read.status) {
    case DataFile::Status::Ok:
        m_options = SpamOptionsFile::fromIni(IniDocument::parse(read.bytes));
        break;
    case DataFile::Status::Missing:
        // A missing file resets every option to its default, whereas an unreadable one below
        // leaves m_options as it was.
        m_options = SpamOptions();
        break;
    case DataFile::Status::CannotOpen:
    case DataFile::Status::TooLarge:
        // Defaults could turn checks on that the user turned off.
        s.rejection = GridFile::rejection(GridFile::Status::CannotOpen, path(file));
        break;
    }
}

bool RuleFiles::write(File file, const DataFile::Read &current)
{
    const auto kind = tableOf(file);
    // Rule tables are written from memory alone; the options are merged into the text just read,
    // so the file's other sections and keys survive.
    const QByteArray bytes = kind ? GridFile::serialize(m_tables.table(*kind))
                                  : SpamOptionsFile::merged(current.bytes, m_options);
    if (!DataFile::writeAtomically(path(file), bytes))
        return false;
    // With the digest of the written bytes recorded, the next reloadChanged() reads this file back
    // as unchanged.
    seen(file).digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return true;
}

QString RuleFiles::changedNote(File file, bool duringSave) const
{
    if (!seen(file).rejection.isEmpty())
        return seen(file).rejection;
    QString note = fileName(file) + QStringLiteral(" was changed outside Tarnwell and has been reloaded");
    if (duringSave && tableOf(file))
        note += QStringLiteral("; this check's hit counts for it were not saved");
    else if (duringSave && file == File::Options)
        note += QStringLiteral("; this check's counters were not saved");
    return note + QLatin1Char('.');
}

} // namespace tarnwell
