/*
 * Wraps QSettings as a case-insensitive section/name store of text values, kept in the Windows
 * registry or in an owner-only INI file. The two factory functions build every instance. openFile
 * creates the file empty with owner-only permissions before QSettings touches it, and restrictFile
 * reapplies them after each sync. Every read, write and removal passes through actualKey, so
 * callers may spell names in any case. After an access error, sync rebuilds its QSettings object
 * so that a later successful write is reported as one.
 */
#include "SettingsStore.h"

#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tarnwell {

namespace {

const QString kUserKey = QStringLiteral("Software\\Velmora Corporation\\Tarnwell\\10");

// Creates the file empty and user-only before QSettings writes to it, so that it is
// never readable by others, not even for a moment.
void createPrivateFile(const QString &path)
{
    QFileInfo info(path);
    QDir().mkpath(info.absolutePath());
    // An existing file keeps its permissions here; restrictFile tightens them at the next sync.
    if (info.exists())
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.setPermissions(PrivateFiles::kFile);
}

} // namespace

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings, QString filePath)
    : m_settings(std::move(settings)), m_filePath(std::move(filePath))
{
}

SettingsStore::~SettingsStore()
{
    // Flushes pending changes, so dropping the store saves it; the result is not seen by anyone.
    sync();
}

std::unique_ptr<SettingsStore> SettingsStore::openUserStore()
{
#ifdef Q_OS_WIN
    auto settings = std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + kUserKey,
                                                QSettings::NativeFormat);
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(settings), {}));
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString maker = base + QStringLiteral("/Velmora Corporation");
    const QString folder = maker + QStringLiteral("/Tarnwell");
    // The folders hold only this program's settings: nobody else needs to look in.
    QDir().mkpath(folder);
    // The results are ignored: the store is opened even when the folders could not be tightened.
    QFile::setPermissions(maker, PrivateFiles::kFolder);
    QFile::setPermissions(folder, PrivateFiles::kFolder);
    return openFile(folder + QStringLiteral("/10.conf"));
#endif
}

std::unique_ptr<SettingsStore> SettingsStore::openFile(const QString &path)
{
    createPrivateFile(path);
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(settings), path));
}

QString SettingsStore::actualKey(const QString &section, const QString &name) const
{
    // Find the stored spelling of the section and of the value, ignoring case.
    QString group;
    // An empty section uses the top level and enters no group, so the key is the bare name.
    if (!section.isEmpty()) {
        group = section;
        const QStringList groups = m_settings->childGroups();
        for (const QString &g : groups) {
            // Example: section "spam" with a stored group "Spam" yields "Spam". When none matches,
            // the caller's spelling is kept, which is how a new section gets its name.
            if (g.compare(section, Qt::CaseInsensitive) == 0) {
                group = g;
                break;
            }
        }
        // childKeys below then lists only this group's values, and endGroup must follow before
        // returning.
        m_settings->beginGroup(group);
    }
    QString key = name;
    const QStringList keys = m_settings->childKeys();
    for (const QString &k : keys) {
        if (k.compare(name, Qt::CaseInsensitive) == 0) {
            key = k;
            break;
        }
    }
    if (!section.isEmpty())
        m_settings->endGroup();
    // For example, "Spam" and "Level" give "Spam/Level".
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

std::optional<QString> SettingsStore::value(const QString &section, const QString &name) const
{
    const QString key = actualKey(section, name);
    // A missing key becomes nullopt, which is distinct from a stored empty string.
    if (!m_settings->contains(key))
        return std::nullopt;
    return m_settings->value(key).toString();
}

QString SettingsStore::text(const QString &section, const QString &name, const QString &fallback) const
{
    return value(section, name).value_or(fallback);
}

int SettingsStore::integer(const QString &section, const QString &name, int fallback) const
{
    const auto stored = value(section, name);
    if (!stored)
        return fallback;
    bool ok = false;
    // The text is trimmed first, so " 12 " reads as 12, while "12x" or an empty text gives
    // fallback.
    const int number = stored->trimmed().toInt(&ok);
    return ok ? number : fallback;
}

bool SettingsStore::flag(const QString &section, const QString &name, bool fallback) const
{
    // Any nonzero integer is on, so "2" is true, while "yes" is not a number and gives fallback.
    return integer(section, name, fallback ? 1 : 0) != 0;
}

void SettingsStore::setText(const QString &section, const QString &name, const QString &text)
{
    // Writing through actualKey replaces an existing value under its stored spelling instead of
    // adding a second key that differs only in case.
    m_settings->setValue(actualKey(section, name), text);
}

void SettingsStore::setInteger(const QString &section, const QString &name, int number)
{
    setText(section, name, QString::number(number));
}

void SettingsStore::setFlag(const QString &section, const QString &name, bool on)
{
    setText(section, name, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::remove(const QString &section, const QString &name)
{
    m_settings->remove(actualKey(section, name));
}

bool SettingsStore::sync()
{
    if (m_writeFailed && !m_filePath.isEmpty()) {
        // QSettings keeps reporting its first error, so a later write that works
        // would still look failed: a fresh one holding the same values tries again.
        // Objects on one file share their pending changes: copy before replacing.
        QList<std::pair<QString, QVariant>> values;
        // allKeys includes changes set but not yet written, so nothing set since the failure is
        // lost in the rebuild.
        const QStringList keys = m_settings->allKeys();
        for (const QString &key : keys)
            values.append({key, m_settings->value(key)});
        m_settings.reset();
        m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
        // clear drops whatever the fresh object read from disk, so exactly the copied set gets
        // written, removals included.
        m_settings->clear();
        for (const auto &[key, value] : values)
            m_settings->setValue(key, value);
    }
    m_settings->sync();
    // Reapplied after every sync, whatever the write did to the file's mode.
    restrictFile();
    // A format error is about reading the file, not about this write.
    m_writeFailed = m_settings->status() == QSettings::AccessError;
    return !m_writeFailed;
}

void SettingsStore::restrictFile()
{
    // Nothing to do for the registry (empty path) or before the file exists.
    if (!m_filePath.isEmpty() && QFile::exists(m_filePath))
        QFile::setPermissions(m_filePath, PrivateFiles::kFile);
}

QString SettingsStore::location() const
{
    return m_filePath.isEmpty() ? QStringLiteral("HKEY_CURRENT_USER\\") + kUserKey : m_filePath;
}

std::pair<QString, QString> SettingsStore::splitPath(const QString &path)
{
    // Splits at the first slash only, so "A/B/C" gives ("A", "B/C").
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QString(), path};
    return {path.left(slash), path.mid(slash + 1)};
}

} // namespace tarnwell
