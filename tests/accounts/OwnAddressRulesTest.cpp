/*
 * Exercises OwnAddressRules against a MailboxList and a header RuleTable. rememberNamesAtShow
 * records each slot's mailbox name, and addForChangedSlots then inserts a rule row at the top for
 * each slot whose name differs and which has a password and its check flag set, returning how many
 * rows it added. The address is mailbox@host, with any scheme and port removed from the server, or
 * the mailbox alone when it already holds an @. Each call also updates the remembered names, so
 * repeating it adds nothing.
 */
#include "support/PrintTo.h"

#include "accounts/MailboxList.h"
#include "accounts/OwnAddressRules.h"
#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTable.h"

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;

class OwnAddressRulesTest : public ::testing::Test
{
protected:
    MailboxList list;
    RuleTable header{RuleTableKind::Header};
    OwnAddressRules rules;

    // By default a filled slot has a password and is checked, so it qualifies as soon as its name
    // changes; the last two arguments let a test take either condition away.
    void fill(int slot, const QString &server, const QString &mailbox, const QString &password = "pw", bool check = true)
    {
        MailboxAccount &a = list.account(slot);
        a.server = server;
        a.mailbox = mailbox;
        a.password = password;
        a.check = check;
    }

    // The cells of row r from column 1 on; column 0 is left out and the test checks the row's
    // image separately.
    QList<QByteArray> row(int r) const
    {
        QList<QByteArray> cells;
        for (int c = 1; c < header.columnCount(); ++c)
            cells << header.cell(r, c);
        return cells;
    }
};

TEST_F(OwnAddressRulesTest, AChangedSlotGetsARuleOnTopWithItsServer)
{
    rules.rememberNamesAtShow(list);
    fill(3, "pop.example.net", "carol");
    EXPECT_EQ(rules.addForChangedSlots(list, header), 1);
    ASSERT_EQ(header.ruleRowCount(), 1);
    EXPECT_THAT(row(1), ElementsAre("To does not contain", "carol@pop.example.net - MailBox #3", "No", "Yes", "0"));
    EXPECT_EQ(header.image(1), kDeleteMark);
    // The name at show follows, so a second OK adds nothing.
    EXPECT_EQ(rules.nameAtShow(3), "carol");
    EXPECT_EQ(rules.addForChangedSlots(list, header), 0);
    EXPECT_EQ(header.ruleRowCount(), 1);
}

TEST_F(OwnAddressRulesTest, TheAddressTakesTheHostWithoutSchemeOrPort)
{
    rules.rememberNamesAtShow(list);
    fill(1, "pop3s://pop.example.com:1995", "eve");
    fill(2, "pop.example.net:995", "fay");
    fill(3, "pop3://plain.example.org", "gus");
    rules.addForChangedSlots(list, header);
    ASSERT_EQ(header.ruleRowCount(), 3);
    EXPECT_EQ(header.cell(1, HeaderColumn::Matches), "gus@plain.example.org - MailBox #3");
    EXPECT_EQ(header.cell(2, HeaderColumn::Matches), "fay@pop.example.net - MailBox #2");
    EXPECT_EQ(header.cell(3, HeaderColumn::Matches), "eve@pop.example.com - MailBox #1");
}

TEST_F(OwnAddressRulesTest, AMailboxWithAnAtSignIsTakenWithoutTheServer)
{
    rules.rememberNamesAtShow(list);
    fill(11, "pop.example.net", "dan@example.org");
    rules.addForChangedSlots(list, header);
    EXPECT_EQ(header.cell(1, HeaderColumn::Matches), "dan@example.org - MailBox #11");
}

TEST_F(OwnAddressRulesTest, NewRulesGoAboveTheRulesThereBefore)
{
    // A rule that was there before the call is pushed down by both new rows, from row 1 to row 3.
    header.setCell(1, HeaderColumn::What, "Subject contains");
    rules.rememberNamesAtShow(list);
    fill(1, "s1", "a");
    fill(2, "s2", "b");
    EXPECT_EQ(rules.addForChangedSlots(list, header), 2);
    ASSERT_EQ(header.ruleRowCount(), 3);
    EXPECT_EQ(header.cell(1, HeaderColumn::Matches), "b@s2 - MailBox #2");
    EXPECT_EQ(header.cell(2, HeaderColumn::Matches), "a@s1 - MailBox #1");
    EXPECT_EQ(header.cell(3, HeaderColumn::What), "Subject contains");
}

TEST_F(OwnAddressRulesTest, NoRuleWithoutPasswordOrCheckOrAChange)
{
    // Slot 1 is filled before its name is remembered, so it is unchanged; slot 2 has no password
    // and slot 3 is unchecked, so neither qualifies either.
    fill(1, "s", "same");
    rules.rememberNamesAtShow(list);
    fill(2, "s", "nopass", "");
    fill(3, "s", "unchecked", "pw", false);
    EXPECT_EQ(rules.addForChangedSlots(list, header), 0);
    // The names are compared case-sensitively, so "Same" against the remembered "same" counts as a
    // change and adds one rule.
    fill(1, "s", "Same"); // case counts: this is a change
    EXPECT_EQ(rules.addForChangedSlots(list, header), 1);
}

} // namespace

} // namespace tarnwell::test
