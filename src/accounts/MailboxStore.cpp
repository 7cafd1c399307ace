#include "MailboxStore.h"

#include "MailboxList.h"
#include "SettingsCipher.h"

#include "platform/SettingsStore.h"
#include "platform/UserPrompter.h"
#include "platform/keyring/Keyring.h"

#include <QUuid>

namespace tarnwell {

namespace {

const QString kSection = QStringLiteral("Server");
const QString kMarker = QStringLiteral("Version161");
const QString kCurrentFormat = QStringLiteral("161");
// A stored password of this form names its keyring entry. It is no cipher text, so
// an older version reads it as an empty password, never as a wrong one.
const QString kKeyringPrefix = QStringLiteral("keyring:");

QString slotName(const char *name, int slot)
{
    return QLatin1String(name) + QString::number(slot);
}

QString keyringId(const QString &stored)
{
    return stored.startsWith(kKeyringPrefix) ? stored.mid(kKeyringPrefix.size()) : QString();
}

std::optional<MailboxStore::SaveFailure> checkRow(const MailboxAccount &a)
{
    using Field = MailboxStore::Field;
    if (!a.server.isEmpty() && a.mailbox.isEmpty())
        return MailboxStore::SaveFailure{a.slot, Field::Mailbox,
                                         QStringLiteral("Mailbox %1 has a server %2 but no mailbox").arg(a.slot).arg(a.server)};
    if (a.server.isEmpty() && !a.mailbox.isEmpty())
        return MailboxStore::SaveFailure{a.slot, Field::Server,
                                         QStringLiteral("Mailbox %1 %2 has a blank server").arg(a.slot).arg(a.mailbox)};
    if (!a.server.isEmpty() && !a.mailbox.isEmpty() && a.password.isEmpty())
        return MailboxStore::SaveFailure{a.slot, Field::Password,
                                         QStringLiteral("Mailbox %1 - there is no password set").arg(a.slot)};
    return std::nullopt;
}

// The values a save replaces, so that a store that cannot be written can be put
// back to what its file still holds.
class Snapshot
{
public:
    explicit Snapshot(SettingsStore &store) : m_store(store) {}

    void set(const QString &name, const QString &text)
    {
        m_old.append({name, m_store.value(kSection, name)});
        m_store.setText(kSection, name, text);
    }

    void undo()
    {
        for (auto it = m_old.crbegin(); it != m_old.crend(); ++it) {
            if (it->second)
                m_store.setText(kSection, it->first, *it->second);
            else
                m_store.remove(kSection, it->first);
        }
    }

private:
    SettingsStore &m_store;
    QList<std::pair<QString, std::optional<QString>>> m_old;
};

} // namespace

MailboxStore::MailboxStore(SettingsStore &store, UserPrompter &prompter, Keyring *keyring)
    : m_store(store), m_prompter(prompter), m_keyring(keyring)
{
}

QString MailboxStore::readPassword(const QString &stored) const
{
    const QString id = keyringId(stored);
    if (id.isEmpty())
        return SettingsCipher::decipher(stored);
    // A keyring that is gone or locked gives no password: the user is asked for it
    // again rather than handed a wrong one.
    if (!m_keyring)
        return {};
    const Keyring::Answer answer = m_keyring->read(id);
    return answer.outcome == Keyring::Outcome::Done ? answer.secret : QString();
}

void MailboxStore::readServerSettings(MailboxList &list) const
{
    const int which = m_store.integer(kSection, QStringLiteral("Which"), 1);
    if (MailboxList::isSlot(which))
        list.selectSlot(which);
    list.setWhich(which);
    for (int slot = 1; slot <= MailboxList::kSlots; ++slot) {
        MailboxAccount &a = list.account(slot);
        a.server = m_store.text(kSection, slotName("Server", slot));
        a.mailbox = m_store.text(kSection, slotName("Mailbox", slot));
        a.check = m_store.flag(kSection, slotName("Check", slot), true);
        // An empty stored password clears the box: keeping the previous text would
        // show (and later save) a password that was never stored for this slot.
        a.password = readPassword(m_store.text(kSection, slotName("Passwd", slot)));
    }
}

std::optional<MailboxStore::SaveFailure> MailboxStore::firstInvalidRow(const MailboxList &list)
{
    for (int slot = 1; slot <= MailboxList::kSlots; ++slot)
        if (auto failure = checkRow(list.account(slot)))
            return failure;
    return std::nullopt;
}

QString MailboxStore::storedPassword(const QString &old, const QString &password, QStringList &replaced,
                                     QStringList &added) const
{
    const QString oldId = keyringId(old);
    // An empty box over an entry the keyring cannot answer for (locked, gone) only
    // means the password could not be shown: the entry is kept.
    if (password.isEmpty() && !oldId.isEmpty()
        && (!m_keyring || m_keyring->read(oldId).outcome == Keyring::Outcome::Unavailable))
        return old;
    if (!password.isEmpty() && usesKeyring()) {
        if (!oldId.isEmpty() && readPassword(old) == password)
            return old;
        // A new entry each time: the one the store still names stays intact until
        // the store is written.
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (m_keyring->write(id, password).outcome == Keyring::Outcome::Done) {
            added << id;
            if (!oldId.isEmpty())
                replaced << oldId;
            return kKeyringPrefix + id;
        }
    }
    // No keyring, or it refused: the password is kept scrambled rather than lost.
    if (!oldId.isEmpty())
        replaced << oldId;
    return SettingsCipher::encipher(password);
}

void MailboxStore::forgetKeyringEntries(const QStringList &ids) const
{
    if (!m_keyring)
        return;
    for (const QString &id : ids)
        m_keyring->remove(id);
}

std::optional<MailboxStore::SaveFailure> MailboxStore::saveServerSettings(MailboxList &list) const
{
    Snapshot snapshot(m_store);
    const int which = list.selectedSlot();
    list.setWhich(which);
    snapshot.set(QStringLiteral("Which"), QString::number(which));
    // What is written here is in the current format: a later load must not take it
    // for an older version's passwords and erase it.
    snapshot.set(kMarker, kCurrentFormat);

    QStringList replaced;
    QStringList added;
    std::optional<SaveFailure> failure;
    for (int slot = 1; slot <= MailboxList::kSlots && !failure; ++slot) {
        const MailboxAccount &a = list.account(slot);
        snapshot.set(slotName("Server", slot), a.server);
        snapshot.set(slotName("Mailbox", slot), a.mailbox);
        snapshot.set(slotName("Check", slot), a.check ? QStringLiteral("1") : QStringLiteral("0"));
        const QString old = m_store.text(kSection, slotName("Passwd", slot));
        snapshot.set(slotName("Passwd", slot), storedPassword(old, a.password, replaced, added));
        failure = checkRow(a);
    }
    if (failure)
        m_prompter.error(failure->message);

    if (!m_store.sync()) {
        // The file still holds the old values and names the old keyring entries.
        snapshot.undo();
        forgetKeyringEntries(added);
        const QString message = QStringLiteral("The mailbox settings could not be saved to %1. Check that the "
                                               "disk is not full and that the file can be written.")
                                    .arg(m_store.location());
        m_prompter.error(message);
        return SaveFailure{0, Field::Store, message};
    }
    forgetKeyringEntries(replaced);
    return failure;
}

std::optional<ConnectionSettings> MailboxStore::GetRemotePOPSettings(int slot,
                                                                      const std::function<void()> &beforeWarning) const
{
    const QString stored = m_store.text(kSection, slotName("Passwd", slot));
    const QString marker = m_store.text(kSection, kMarker, QStringLiteral("xx"));
    markCurrentFormat();

    if (marker == kCurrentFormat) {
        ConnectionSettings settings;
        settings.server = m_store.text(kSection, slotName("Server", slot));
        settings.userName = m_store.text(kSection, slotName("Mailbox", slot));
        // An empty stored password gives an empty one, never the previous account's:
        // that would send one server's password to another.
        settings.password = readPassword(stored);
        return settings;
    }

    if (!stored.isEmpty()) {
        if (beforeWarning)
            beforeWarning();
        m_prompter.warning(QStringLiteral("Warning: You will have to re-enter your passwords for all of your "
                                          "mailboxes!  Sorry for the inconvenience."));
        for (int n = 1; n <= MailboxList::kSlots; ++n)
            m_store.setText(kSection, slotName("Passwd", n), QString());
        m_store.sync();
    }
    return std::nullopt;
}

void MailboxStore::markCurrentFormat() const
{
    m_store.setText(kSection, kMarker, kCurrentFormat);
    m_store.sync();
}

MailboxStore::PasswordPlace MailboxStore::passwordPlace(int slot) const
{
    const QString stored = m_store.text(kSection, slotName("Passwd", slot));
    if (stored.isEmpty())
        return PasswordPlace::None;
    return keyringId(stored).isEmpty() ? PasswordPlace::Scrambled : PasswordPlace::Keyring;
}

bool MailboxStore::usesKeyring() const
{
    return m_keyring && m_keyring->isAvailable();
}

} // namespace tarnwell
