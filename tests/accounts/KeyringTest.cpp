// Mailbox passwords in a real Secret Service: a private gnome-keyring-daemon on a
// private session bus, shared by the tests of this program.
#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "accounts/SettingsCipher.h"
#include "platform/keyring/SecretServiceKeyring.h"

#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"
#include "support/keyring/SecretServiceSession.h"
#include "support/pop3/ScopedEnvironment.h"

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

// A function-local static, so one private daemon and bus start on first use and serve every test
// in the program; a start-up failure is kept in failure().
test::SecretServiceSession &session()
{
    static test::SecretServiceSession running;
    return running;
}

class KeyringTest : public test::HomeTest
{
protected:
    void SetUp() override
    {
        // Every test fails at once with the session's own message when the daemon could not be
        // started, instead of failing later on a keyring call.
        if (!session().failure().isEmpty())
            GTEST_FAIL() << session().failure().toStdString();
    }

    QString stored(const QString &name) { return settings->text("Server", name); }
    // A Passwd<slot> value of the form "keyring:<id>" yields the id after the eight-character
    // prefix; any other value, such as a scrambled password or an empty one, yields an empty
    // string.
    QString entryId(int slot)
    {
        const QString value = stored("Passwd" + QString::number(slot));
        return value.startsWith("keyring:") ? value.mid(8) : QString();
    }
    MailboxList listWith(int slot, const QString &password)
    {
        MailboxList list;
        // The slot is filled with its number, server, user, password and a true check flag.
        list.account(slot) = {slot, "pop.example.net", "bob", password, true};
        return list;
    }

    // After TempHome, which switches the keyring off for every other test.
    test::ScopedEnvironment keyringOn = test::ScopedEnvironment::unset("TARNWELL_KEYRING");
    std::unique_ptr<SettingsStore> settings = home.settings();
    test::RecordingPrompter prompter;
    SecretServiceKeyring keyring{"Tarnwell"};
    // Members initialise in declaration order, so the settings and the keyring exist before the
    // store is given both.
    MailboxStore store{*settings, prompter, &keyring};
};

TEST_F(KeyringTest, TheAdapterReadsWritesAndRemoves)
{
    ASSERT_TRUE(keyring.isAvailable());
    // The adapter is exercised directly first: a key never written reads as NotFound, not as an
    // empty secret.
    EXPECT_EQ(keyring.read("adapter key").outcome, Keyring::Outcome::NotFound);
    const Keyring::Answer written = keyring.write("adapter key", "s\u00e9cret \u2713");
    ASSERT_EQ(written.outcome, Keyring::Outcome::Done) << written.error.toStdString();
    const Keyring::Answer read = keyring.read("adapter key");
    EXPECT_EQ(read.outcome, Keyring::Outcome::Done);
    EXPECT_EQ(read.secret, "s\u00e9cret \u2713");
    // The session's own lookup checks the daemon without going through the adapter, so a write
    // that only looked successful would be caught.
    EXPECT_EQ(session().lookup("adapter key"), "s\u00e9cret \u2713");
    EXPECT_EQ(keyring.remove("adapter key").outcome, Keyring::Outcome::Done);
    EXPECT_EQ(keyring.read("adapter key").outcome, Keyring::Outcome::NotFound);
}

TEST_F(KeyringTest, ThePasswordGoesToTheKeyringAndOnlyAMarkerToTheSettings)
{
    MailboxList list = listWith(2, "pw two");
    // These tests expect false from a save that succeeds; only the marker goes to the settings,
    // and the secret goes to the daemon.
    ASSERT_FALSE(store.saveServerSettings(list));
    const QString id = entryId(2);
    ASSERT_FALSE(id.isEmpty()) << stored("Passwd2").toStdString();
    EXPECT_EQ(session().lookup(id), "pw two");
    EXPECT_EQ(store.passwordPlace(2), MailboxStore::PasswordPlace::Keyring);
    EXPECT_EQ(SettingsCipher::decipher(stored("Passwd2")), ""); // nothing an older version could read

    MailboxList again;
    store.readServerSettings(again);
    EXPECT_EQ(again.account(2).password, "pw two");
    // The password comes back both through a full read of the list and through the per-slot
    // lookup.
    EXPECT_EQ(store.GetRemotePOPSettings(2)->password, "pw two");

    // Saving again without a change keeps the entry.
    ASSERT_FALSE(store.saveServerSettings(again));
    EXPECT_EQ(entryId(2), id);
}

TEST_F(KeyringTest, ScrambledPasswordsMoveToTheKeyringOnTheNextSave)
{
    // The slot is written behind the store's back with an enciphered value, so it starts in the
    // Scrambled place; the next read and save move it to the keyring.
    store.markCurrentFormat();
    settings->setText("Server", "Server3", "pop.c");
    settings->setText("Server", "Mailbox3", "carol");
    settings->setText("Server", "Passwd3", SettingsCipher::encipher("old scrambled"));
    EXPECT_EQ(store.passwordPlace(3), MailboxStore::PasswordPlace::Scrambled);

    MailboxList list;
    store.readServerSettings(list);
    ASSERT_FALSE(store.saveServerSettings(list));
    EXPECT_EQ(store.passwordPlace(3), MailboxStore::PasswordPlace::Keyring);
    EXPECT_EQ(session().lookup(entryId(3)), "old scrambled");
    EXPECT_EQ(store.GetRemotePOPSettings(3)->password, "old scrambled");
}

TEST_F(KeyringTest, AChangedPasswordReplacesItsEntryAndAClearedOneRemovesIt)
{
    MailboxList list = listWith(4, "first");
    ASSERT_FALSE(store.saveServerSettings(list));
    const QString first = entryId(4);

    list.account(4).password = "second";
    ASSERT_FALSE(store.saveServerSettings(list));
    const QString second = entryId(4);
    // A new password gets a new entry id, and the old entry is removed, so looking it up gives an
    // empty string.
    EXPECT_NE(second, first);
    EXPECT_EQ(session().lookup(second), "second");
    EXPECT_EQ(session().lookup(first), "");

    // Clearing every field of the slot empties Passwd4 and removes the keyring entry as well.
    list.account(4) = {4, "", "", "", true};
    ASSERT_FALSE(store.saveServerSettings(list));
    EXPECT_EQ(stored("Passwd4"), "");
    EXPECT_EQ(session().lookup(second), "");
}

TEST_F(KeyringTest, AnEntryThatCannotBeReadIsNeitherShownNorDropped)
{
    MailboxList list = listWith(5, "kept");
    ASSERT_FALSE(store.saveServerSettings(list));
    const QString marker = stored("Passwd5");

    // The same store without its keyring (the desktop session is gone).
    MailboxStore without(*settings, prompter);
    MailboxList shown;
    without.readServerSettings(shown);
    EXPECT_EQ(shown.account(5).password, "");
    shown.account(5) = {5, "", "", "", true}; // a row with nothing to check
    ASSERT_FALSE(without.saveServerSettings(shown));
    EXPECT_EQ(stored("Passwd5"), marker);
    EXPECT_EQ(session().lookup(entryId(5)), "kept");
}

TEST_F(KeyringTest, TheCommandLineStoresInTheKeyringAndSaysSo)
{
    // The password is fed on standard input, including its newline, while the other values come
    // from the arguments.
    const auto set =
        test::runCli(home.path(), {"mailbox", "set", "6", "--server", "pop.f", "--user", "fay"}, "cli secret\n");
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    const auto list = test::runCli(home.path(), {"mailbox", "list"});
    EXPECT_EQ(list.exitCode, 0);
    // The list output is tab-separated: slot, check flag, server, user and where the password
    // lives.
    EXPECT_TRUE(list.out.contains("6\t1\tpop.f\tfay\tkeyring\n")) << list.out.toStdString();
    EXPECT_EQ(list.err, "");

    auto reopened = home.settings();
    const QString value = reopened->text("Server", "Passwd6");
    ASSERT_TRUE(value.startsWith("keyring:"));
    EXPECT_EQ(session().lookup(value.mid(8)), "cli secret");
    // The plain secret must not appear anywhere in the settings file itself.
    EXPECT_FALSE(home.read("tarnwell-settings.conf").contains("cli secret"));
}

} // namespace
