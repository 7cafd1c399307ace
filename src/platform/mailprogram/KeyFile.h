#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace tarnwell {

// A settings file of other programs in the "[Group]" and "Key=Value" form (desktop
// entries, profiles.ini, Evolution's sources), read defensively: values as written,
// comments and lines without "=" skipped, later keys of a group not overriding
// earlier ones.
class KeyFile
{
public:
    // Nothing for a missing or unreadable file, or one larger than maxBytes.
    static std::optional<KeyFile> read(const QString &path, qint64 maxBytes = 1 << 20);
    static KeyFile parse(const QByteArray &bytes);

    // The groups in file order.
    QStringList groups() const;
    // Empty when the group or key is missing.
    QString value(const QString &group, const QString &key) const;

private:
    struct Group
    {
        QString name;
        QList<QPair<QString, QString>> entries;
    };
    QList<Group> m_groups;
};

} // namespace tarnwell
