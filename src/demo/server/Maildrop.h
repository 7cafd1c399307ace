#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tarnwell {

// One message of a maildir as a POP3 session sees it: its file, its unique id (the
// file's base name) and its size with CR LF line ends.
struct MaildropMessage
{
    QString path;
    QByteArray uniqueId;
    qint64 size = 0;
};

// A maildir folder (new/ and cur/, one file per message) served as one POP3 maildrop.
// The messages are ordered by file name, so a mailbox written as 01-..., 02-... is
// listed in that order.
class Maildrop
{
public:
    explicit Maildrop(QString folder) : m_folder(std::move(folder)) {}

    const QString &folder() const { return m_folder; }

    // The messages there now, in order.
    QList<MaildropMessage> snapshot() const;

    // The message with CR LF line ends; nothing when it is gone or unreadable.
    static std::optional<QByteArray> read(const MaildropMessage &message);

    // Creates the folder with new/, cur/ and tmp/, empty.
    bool create() const;
    // Stores one message under `name` (by way of tmp/, so a session never sees half
    // of it), with CR LF line ends.
    bool add(const QString &name, const QByteArray &message) const;
    // Removes every message.
    bool clear() const;

    // Every line ended by CR LF (a lone LF or CR becomes CR LF).
    static QByteArray withCrLf(const QByteArray &text);

private:
    QString m_folder;
};

} // namespace tarnwell
