/*
 * Reads and writes a maildir for the POP3 server. snapshot lists the files of new/ and cur/ with
 * their ids and CR LF sizes, read gives a message's bytes, and create, add and clear prepare the
 * folder. Reads and writes both go through withCrLf, so the size a snapshot records matches what
 * read later returns while the file is unchanged.
 */
#include "Maildrop.h"

#include "platform/PrivateFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace tarnwell {

namespace {

// tmp/ is left out, so a message still being written is never listed.
const QStringList kMessageFolders{QStringLiteral("new"), QStringLiteral("cur")};

// A UIDL id is 1 to 70 characters from 0x21 to 0x7E; a file name that is not one
// is replaced by its digest.
QByteArray uniqueIdFor(const QString &fileName)
{
    // The part before ':' drops a maildir info suffix: "01-a.eml:2,S" gives "01-a.eml".
    const QByteArray base = fileName.section(QLatin1Char(':'), 0, 0).toUtf8();
    const bool usable = !base.isEmpty() && base.size() <= 70 &&
                        std::all_of(base.begin(), base.end(), [](char c) { return c > 0x20 && c < 0x7F; });
    // A SHA-1 hex digest is 40 printable characters, so the replacement always fits the rule
    // above.
    return usable ? base : QCryptographicHash::hash(base, QCryptographicHash::Sha1).toHex();
}

} // namespace

QByteArray Maildrop::withCrLf(const QByteArray &text)
{
    QByteArray out;
    // Leaves room for one added CR per 32 bytes.
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\r') {
            out.append("\r\n");
            // An existing CR LF is kept, and its LF is skipped so it does not become a second line
            // end. For example, a CR b CR LF c LF becomes a CR LF b CR LF c CR LF.
            if (i + 1 < text.size() && text.at(i + 1) == '\n')
                ++i;
        } else if (c == '\n') {
            out.append("\r\n");
        } else {
            out.append(c);
        }
    }
    return out;
}

QList<MaildropMessage> Maildrop::snapshot() const
{
    QList<MaildropMessage> messages;
    for (const QString &sub : kMessageFolders) {
        const QDir dir(m_folder + QLatin1Char('/') + sub);
        for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
            MaildropMessage message{info.absoluteFilePath(), uniqueIdFor(info.fileName()), 0};
            // The whole file is read to learn its size after conversion. A file that has vanished
            // or cannot be read is skipped.
            const std::optional<QByteArray> bytes = read(message);
            if (!bytes)
                continue;
            message.size = bytes->size();
            messages.append(message);
        }
    }
    // Sorted by unique id, which is the file name unless a digest replaced it.
    std::sort(messages.begin(), messages.end(), [](const MaildropMessage &a, const MaildropMessage &b) {
        return a.uniqueId < b.uniqueId;
    });
    return messages;
}

std::optional<QByteArray> Maildrop::read(const MaildropMessage &message)
{
    QFile file(message.path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return withCrLf(file.readAll());
}

bool Maildrop::create() const
{
    QDir dir;
    for (const char *sub : {"new", "cur", "tmp"}) {
        const QString path = m_folder + QLatin1Char('/') + QLatin1String(sub);
        // Stops at the first folder that cannot be made or given private permissions.
        if (!dir.mkpath(path) || !QFile::setPermissions(path, PrivateFiles::kFolder))
            return false;
    }
    return true;
}

bool Maildrop::add(const QString &name, const QByteArray &message) const
{
    // QSaveFile writes beside the target and renames it into place.
    QSaveFile file(m_folder + QStringLiteral("/cur/") + name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Permissions are set before any bytes are written.
    file.setPermissions(PrivateFiles::kFile);
    file.write(withCrLf(message));
    return file.commit();
}

bool Maildrop::clear() const
{
    bool ok = true;
    for (const MaildropMessage &message : snapshot())
        ok = QFile::remove(message.path) && ok;
    return ok;
}

} // namespace tarnwell
