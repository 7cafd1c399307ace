/*
 * Parses "[Group]" and "Key=Value" text into groups kept in file order, each with its entries in
 * file order; read() puts file checks and a size limit in front of parse(). Lookups scan linearly,
 * so the first matching group and key win.
 */
#include "KeyFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace tarnwell {

std::optional<KeyFile> KeyFile::read(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    // The size is checked before opening, and the read is also capped at maxBytes, so a file that
    // grows meanwhile is read only in part.
    if (!QFileInfo(path).isFile() || file.size() > maxBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.read(maxBytes));
}

KeyFile KeyFile::parse(const QByteArray &bytes)
{
    KeyFile keyFile;
    Group *group = nullptr;
    for (const QByteArray &rawLine : bytes.split('\n')) {
        // Trimming also drops the CR of CR LF line ends.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            keyFile.m_groups.append(Group{line.mid(1, line.size() - 2), {}});
            group = &keyFile.m_groups.last();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines before the first group, comment lines, and lines with no "=" or with "=" at the
        // start (an empty key) are dropped.
        if (!group || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')) || equals <= 0)
            continue;
        group->entries.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return keyFile;
}

QStringList KeyFile::groups() const
{
    QStringList names;
    for (const Group &group : m_groups)
        names << group.name;
    return names;
}

QString KeyFile::value(const QString &group, const QString &key) const
{
    // Groups with the same name are searched in turn, so a key missing from the first may be found
    // in a later one.
    for (const Group &g : m_groups) {
        if (g.name != group)
            continue;
        for (const auto &[k, v] : g.entries)
            if (k == key)
                return v;
    }
    return {};
}

} // namespace tarnwell
