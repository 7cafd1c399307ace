/*
 * Sets up a demo data folder and keeps it usable. `create` writes the rule files, the blacklist,
 * the General settings and a generated log history, then fills the maildir. `resetMailbox` refills
 * the maildir, and `pointMailboxAt` aims mailbox 1 at the local demo server. A folder counts as a
 * demo home exactly when its maildir subfolder exists.
 */
#include "DemoHome.h"

#include "DemoLogHistory.h"
#include "DemoMessages.h"
#include "DemoRules.h"

#include "accounts/GeneralOptionFields.h"
#include "accounts/GeneralOptions.h"
#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "classify/rules/KnownList.h"
#include "classify/rules/RuleFiles.h"
#include "demo/server/Maildrop.h"
#include "platform/DataFolder.h"
#include "platform/PrivateFiles.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QSaveFile>

namespace tarnwell {

bool DemoHome::isDemoHome(const DataFolder &folder)
{
    return QDir(folder.file(QString::fromLatin1(kMaildir))).exists();
}

QString DemoHome::maildir() const
{
    return m_folder.file(QString::fromLatin1(kMaildir));
}

// Steps run in order, and the first file that cannot be written stops `create` with its reason in
// `error`. The existing rule files are loaded before DemoRules fills the tables and everything is
// saved.
bool DemoHome::create(SettingsStore &settings, UserPrompter &prompter, QString &error) const
{
    RuleTables tables;
    SpamOptions options;
    KnownList known;
    RuleFiles files(tables, options, known, m_folder);
    files.load();
    DemoRules::fill(tables, options);
    if (!files.save().allWritten) {
        error = QStringLiteral("Cannot write the demo's rule files in %1").arg(m_folder.path());
        return false;
    }
    // Lines are joined with CRLF and end with one. If opening fails, nothing is written, and
    // commit() then returns false, which is reported the same as a failed write.
    QSaveFile blacklist(m_folder.file(KnownList::fileName()));
    if (blacklist.open(QIODevice::WriteOnly)) {
        blacklist.setPermissions(PrivateFiles::kFile);
        blacklist.write(DemoRules::blacklist().join("\r\n") + "\r\n");
    }
    if (!blacklist.commit()) {
        error = QStringLiteral("Cannot write %1").arg(blacklist.fileName());
        return false;
    }

    // The current General settings are read first, so only the log file and the launch flag
    // change.
    GeneralOptions general;
    ReadGeneralSettings(general, settings);
    general.logFile = m_folder.file(QString::fromLatin1(kLogFile));
    // No mail program to start after a demo deletion.
    general.launch = false;
    SaveGeneralSettings(general, settings);
    // The history's result is not checked; only the mailbox decides success after this point.
    DemoLogHistory::write(general.logFile, QDateTime::currentDateTime(), RegionalFormats(), prompter);

    if (!resetMailbox()) {
        error = QStringLiteral("Cannot write the demo mailbox in %1").arg(maildir());
        return false;
    }
    return true;
}

bool DemoHome::resetMailbox() const
{
    return DemoMessages::fill(Maildrop(maildir()), QDateTime::currentDateTime());
}

// Reads the stored server settings, overwrites account 1 with the demo server at `port`, and
// saves. True when saving gave no error; the current format is marked either way.
bool DemoHome::pointMailboxAt(quint16 port, SettingsStore &settings, UserPrompter &prompter) const
{
    MailboxList list;
    // Without a keyring: the demo's password never reaches the user's own.
    MailboxStore store(settings, prompter, nullptr);
    store.readServerSettings(list);
    MailboxAccount &account = list.account(1);
    account.server = QStringLiteral("pop3://127.0.0.1:%1").arg(port);
    account.mailbox = QString::fromLatin1(kUserName);
    account.password = QString::fromLatin1(kPassword);
    account.check = true;
    list.setWhich(1);
    list.selectSlot(1);
    const bool saved = !store.saveServerSettings(list).has_value();
    store.markCurrentFormat();
    return saved;
}

} // namespace tarnwell
