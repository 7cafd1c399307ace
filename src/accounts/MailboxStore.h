#pragma once

#include "accounts/MailboxAccount.h"

#include <functional>
#include <optional>

namespace tarnwell {

class Keyring;
class MailboxList;
class SettingsStore;
class UserPrompter;

// Reads and writes the mailbox list in the "Server" section of the settings store.
// With a keyring that answers, passwords live there and the store keeps only a
// marker; without one they are stored scrambled, as older versions did.
class MailboxStore
{
public:
    // Which box of a row failed the check on saving (where the focus goes); Store
    // when the settings could not be written at all.
    enum class Field { Server, Mailbox, Password, Store };
    struct SaveFailure
    {
        int slot; // 0 for Store
        Field field;
        QString message;
    };

    // Where a slot's password is kept.
    enum class PasswordPlace { None, Keyring, Scrambled };

    // Without a keyring every password is stored scrambled.
    MailboxStore(SettingsStore &store, UserPrompter &prompter, Keyring *keyring = nullptr);

    void readServerSettings(MailboxList &list) const;

    // Writes "Which" and the slots in order, checking each row after writing it;
    // stops at the first failing row (shown as an error box) and reports it. A store
    // that cannot be written is reported the same way.
    std::optional<SaveFailure> saveServerSettings(MailboxList &list) const;

    // The first row of the list that saving would refuse, without writing anything.
    static std::optional<SaveFailure> firstInvalidRow(const MailboxList &list);

    // Loads one account for the POP3 client and performs the one-time erasing of
    // passwords stored by an older version. Nothing is loaded on the call that
    // first writes the "Version161" marker. beforeWarning runs before the erasing
    // warning is shown (it hides the splash window).
    std::optional<ConnectionSettings> GetRemotePOPSettings(int slot,
                                                           const std::function<void()> &beforeWarning = {}) const;

    // Marks the store as holding current-format passwords.
    void markCurrentFormat() const;

    PasswordPlace passwordPlace(int slot) const;
    // Whether new passwords go to the keyring (asks the keyring once).
    bool usesKeyring() const;

private:
    QString readPassword(const QString &stored) const;
    // The stored form of a slot's password; keyring entries it replaces or adds are
    // listed so that they can be removed once the store is written, or undone.
    QString storedPassword(const QString &old, const QString &password, QStringList &replaced,
                           QStringList &added) const;
    void forgetKeyringEntries(const QStringList &ids) const;

    SettingsStore &m_store;
    UserPrompter &m_prompter;
    Keyring *m_keyring;
};

} // namespace tarnwell
