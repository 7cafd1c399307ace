/*
 * Tests account import by writing mail-program profile files and .source files into a fake desktop
 * home, then running ImportAccount on an empty slot. Each test checks the server text, mailbox and
 * source name it reports. prefsJs builds a prefs file from server tuples. thunderbirdProfile
 * writes a profiles.ini whose default profile holds those prefs, next to a non-default profile
 * with a decoy account. Further cases cover how a found account becomes server text, malformed and
 * oversized input, which source wins, and that a slot already filled is left alone.
 */
#include "accounts/AccountImport.h"
#include "accounts/MailboxAccount.h"
#include "platform/mailprogram/MailAccountSources.h"

#include "support/FakeDesktop.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tarnwell;
using Security = FoundMailAccount::Security;

namespace {

QByteArray pref(const QByteArray &name, const QByteArray &value)
{
    // The value goes in unquoted, so the caller quotes strings and leaves numbers bare: pref("a",
    // "1") gives user_pref("a", 1);.
    return "user_pref(\"" + name + "\", " + value + ");\n";
}

// A prefs.js with the given servers: (type, host, user, port, socketType); port and
// socketType left out when empty.
QByteArray prefsJs(const QList<QList<QByteArray>> &servers)
{
    // Server i is written under account(i+1) and server(i+1). The account list comes last, joined
    // in input order; two servers give "account1,account2".
    QByteArray text = "// Mozilla User Preferences\n\n";
    QByteArrayList accounts;
    for (int i = 0; i < servers.size(); ++i) {
        const QList<QByteArray> &s = servers.at(i);
        const QByteArray server = "mail.server.server" + QByteArray::number(i + 1);
        accounts << "account" + QByteArray::number(i + 1);
        text += pref("mail.account." + accounts.last() + ".server", "\"server" + QByteArray::number(i + 1) + '"');
        text += pref(server + ".type", '"' + s.at(0) + '"');
        text += pref(server + ".hostname", '"' + s.at(1) + '"');
        text += pref(server + ".userName", '"' + s.at(2) + '"');
        // Port and socket type are numeric prefs, written without quotes and left out when empty.
        if (!s.at(3).isEmpty())
            text += pref(server + ".port", s.at(3));
        if (!s.at(4).isEmpty())
            text += pref(server + ".socketType", s.at(4));
    }
    text += pref("mail.accountmanager.accounts", '"' + accounts.join(',') + '"');
    return text;
}

class AccountImportTest : public test::HomeTest
{
protected:
    // Profile0 is marked default and points at profilePath, relative or absolute; Profile1 is the
    // non-default one.
    void thunderbirdProfile(const QByteArray &prefs, const QByteArray &profilePath = "abcd.default-release",
                            bool relative = true)
    {
        desktop.write(".thunderbird/profiles.ini", "[General]\nStartWithLastProfile=1\n\n[Profile1]\nName=old\n"
                                                   "IsRelative=1\nPath=old.default\n\n[Profile0]\nName=default\n"
                                                   "IsRelative=" +
                                                       QByteArray(relative ? "1" : "0") + "\nPath=" + profilePath +
                                                       "\nDefault=1\n");
        // An absolute path is cut back to the part after the home and its slash, because
        // desktop.write takes paths under the home; with home "/h", "/h/elsewhere/profile one"
        // becomes "elsewhere/profile one".
        const QString folder = relative ? ".thunderbird/" + QString::fromUtf8(profilePath)
                                        : QString::fromUtf8(profilePath).mid(desktop.home().size() + 1);
        desktop.write(folder + "/prefs.js", prefs);
        // The profile that is not the default holds an account that must not be taken.
        desktop.write(".thunderbird/old.default/prefs.js", prefsJs({{"pop3", "old.example.net", "old", "", ""}}));
    }

    MailboxAccount imported()
    {
        // The slot starts empty apart from its number; ImportAccount's return value, the source
        // name, is kept in source for the tests to check.
        MailboxAccount slot;
        slot.slot = 1;
        source = ImportAccount(slot);
        return slot;
    }

    test::FakeDesktop desktop{home.path()};
    QString source;
};

TEST_F(AccountImportTest, ThunderbirdPop3AccountWithPortAndSsl)
{
    // The non-POP servers come first and are passed over, so the third server is the one taken.
    thunderbirdProfile(prefsJs({{"imap", "imap.example.net", "joe", "993", "3"},
                                {"none", "Local Folders", "nobody", "", ""},
                                {"pop3", "pop.example.net", "joe.user", "995", "3"}}));
    const MailboxAccount slot = imported();
    EXPECT_EQ(source, "Thunderbird");
    EXPECT_EQ(slot.server, "pop3s://pop.example.net");
    EXPECT_EQ(slot.mailbox, "joe.user");
    // The found account keeps port 995, while the slot's server text drops it and carries the
    // scheme instead.
    EXPECT_EQ(thunderbirdPop3Account(),
              (FoundMailAccount{"Thunderbird", "pop.example.net", "joe.user", 995, Security::Tls}));
}

TEST_F(AccountImportTest, ServerTextCarriesPortAndTlsMode)
{
    // From these cases: only Tls gets the pop3s scheme; the port is omitted when it is 0, 995 with
    // Tls or 110 with StartTls; with None any nonzero port is kept.
    struct Case
    {
        FoundMailAccount account;
        const char *server;
    } cases[] = {
        {{"", "h.example", "u", 0, Security::Tls}, "pop3s://h.example"},
        {{"", "h.example", "u", 995, Security::Tls}, "pop3s://h.example"},
        {{"", "h.example", "u", 1995, Security::Tls}, "pop3s://h.example:1995"},
        {{"", "h.example", "u", 110, Security::StartTls}, "h.example"},
        {{"", "h.example", "u", 2110, Security::StartTls}, "h.example:2110"},
        {{"", "h.example", "u", 0, Security::None}, "h.example"},
        {{"", "h.example", "u", 8110, Security::None}, "h.example:8110"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(importedServerText(c.account), c.server) << c.server;
}

TEST_F(AccountImportTest, OnlyImapAccountsImportNothing)
{
    // With only a non-POP server, nothing is filled in and no source is named.
    thunderbirdProfile(prefsJs({{"imap", "imap.example.net", "joe", "993", "3"}}));
    const MailboxAccount slot = imported();
    EXPECT_EQ(source, "");
    EXPECT_EQ(slot.server, "");
    EXPECT_EQ(slot.mailbox, "");
}

TEST_F(AccountImportTest, AnAbsoluteProfilePath)
{
    // The absolute path has a space in it and lies inside the home so the fake desktop can write
    // it; IsRelative is 0.
    const QByteArray absolute = QFile::encodeName(desktop.home()) + "/elsewhere/profile one";
    thunderbirdProfile(prefsJs({{"pop3", "pop.example.org", "ann", "110", "2"}}), absolute, false);
    const MailboxAccount slot = imported();
    EXPECT_EQ(slot.server, "pop.example.org");
    EXPECT_EQ(slot.mailbox, "ann");
}

TEST_F(AccountImportTest, TheInstallationsDefaultProfileWinsAndTheAccountOrderCounts)
{
    QByteArray prefs = prefsJs({{"pop3", "second.example", "b", "", ""}, {"pop3", "first.example", "a", "", ""}});
    // Swapping the account list puts account2 (first.example) first; expecting first.example shows
    // that list order counts, not server numbering.
    prefs.replace("\"account1,account2\"", "\"account2,account1\"");
    // An install section names inst.default while Profile0 marks x.default as default; expecting
    // first.example shows the install section's choice wins.
    desktop.write(".thunderbird/profiles.ini", "[Install4F96D1932A9F858E]\nDefault=inst.default\nLocked=1\n\n"
                                               "[Profile0]\nName=x\nIsRelative=1\nPath=x.default\nDefault=1\n");
    desktop.write(".thunderbird/inst.default/prefs.js", prefs);
    desktop.write(".thunderbird/x.default/prefs.js", prefsJs({{"pop3", "x.example", "x", "", ""}}));
    EXPECT_EQ(imported().server, "first.example");
}

TEST_F(AccountImportTest, MalformedOrHugePrefsGiveNothing)
{
    // Binary bytes with an unclosed call (the explicit length keeps the embedded zero), a cut-off
    // value, missing commas, a server number with more digits than a 64-bit integer holds, and an
    // empty file.
    const QByteArray cases[] = {
        QByteArray("\0\x01\xff user_pref(\"mail.server.server1.type\", \"pop3\"\n", 49),
        "user_pref(\"mail.server.server1.type\", \"pop3\");\nuser_pref(\"mail.server.server1.hostname\", \n",
        "user_pref(\"mail.server.server1.type\" \"pop3\");\nuser_pref(\"mail.server.server1.hostname\" \"h\");\n",
        "user_pref(\"mail.server.server99999999999999999999999.type\", \"pop3\");\n",
        "",
    };
    for (const QByteArray &prefs : cases) {
        // Each case rewrites the profile files, so each runs on its own.
        thunderbirdProfile(prefs);
        EXPECT_EQ(imported().server, "") << prefs.toStdString();
    }
    thunderbirdProfile(prefsJs({{"pop3", "pop.example.net", "joe", "", ""}}));
    QFile file(desktop.home() + "/.thunderbird/abcd.default-release/prefs.js");
    // 64 << 20 is 67108864 bytes (64 MiB); a prefs file that size must give nothing.
    ASSERT_TRUE(file.resize(64 << 20)); // sparse: nothing is written
    EXPECT_EQ(imported().server, "");
    // A profiles.ini of 4096 zero bytes must also give nothing.
    desktop.write(".thunderbird/profiles.ini", QByteArray(4096, '\0'));
    EXPECT_EQ(imported().server, "");
}

TEST_F(AccountImportTest, EvolutionPop3Source)
{
    // A non-POP source comes first and is passed over. The POP source's alternate-port SSL with
    // port 995 gives pop3s and no port, matching the Tls case.
    desktop.write(".config/evolution/sources/1-imap.source",
                  "[Data Source]\nDisplayName=Work\n\n[Mail Account]\nBackendName=imapx\n\n"
                  "[Authentication]\nHost=imap.example.net\nUser=w\n");
    desktop.write(".config/evolution/sources/2-pop.source",
                  "[Data Source]\nDisplayName=Home\nEnabled=true\n\n[Mail Account]\nBackendName=pop\n"
                  "IdentityUid=x\n\n[Authentication]\nHost=pop.example.com\nMethod=none\nPort=995\n"
                  "User=eve\n\n[Security]\nMethod=ssl-on-alternate-port\n");
    const MailboxAccount slot = imported();
    EXPECT_EQ(source, "Evolution");
    EXPECT_EQ(slot.server, "pop3s://pop.example.com");
    EXPECT_EQ(slot.mailbox, "eve");
}

TEST_F(AccountImportTest, ThunderbirdComesFirstAndAFilledSlotIsLeftAlone)
{
    // Both kinds of source are present; expecting tb.example shows the profile is tried before the
    // .source files.
    desktop.write(".config/evolution/sources/pop.source",
                  "[Mail Account]\nBackendName=pop\n[Authentication]\nHost=evo.example\nUser=e\n");
    thunderbirdProfile(prefsJs({{"pop3", "tb.example", "t", "", ""}}));
    EXPECT_EQ(imported().server, "tb.example");

    MailboxAccount filled;
    filled.server = "mine.example";
    filled.mailbox = "me";
    // A slot with a server and mailbox set makes ImportAccount return an empty source name and
    // change neither field.
    EXPECT_EQ(ImportAccount(filled), "");
    EXPECT_EQ(filled.server, "mine.example");
    EXPECT_EQ(filled.mailbox, "me");
}

} // namespace
