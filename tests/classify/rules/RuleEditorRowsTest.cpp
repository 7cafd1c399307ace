/*
 * Tests the rule editor's row types for the subject, sender, header and white-list tables.
 * checked() turns a rule's fields into values or an error text, and writeRow puts the values into
 * a RuleTable row. fromRow reads a row back to preset the editor. The condition-list helpers map
 * between a list position, the cell text and a typed name. Most tests go rule, checked, written
 * row, fromRow, writeRow again, so a field that does not survive the round trip shows up as a
 * changed cell.
 */
#include "classify/rules/HeaderRuleRow.h"
#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTableEdits.h"
#include "classify/rules/SenderRuleRow.h"
#include "classify/rules/SubjectRuleRow.h"
#include "classify/rules/WhiteListRuleRow.h"

#include "support/PrintTo.h"

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

// Reads every column of one row, so the expected lists also fix each table kind's column order.
QList<QByteArray> rowCells(const RuleTable &table, int row)
{
    QList<QByteArray> cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells.append(table.cell(row, column));
    return cells;
}

// Accepts the editor's values and writes them into a fresh row 1.
template <class Rule>
RuleTable written(RuleTableKind kind, const Rule &rule)
{
    RuleTable table(kind);
    const Checked<Rule> checked = rule.checked();
    // A refused rule fails here with its error printed and leaves the table as constructed, so the
    // cell comparisons after it fail too.
    EXPECT_TRUE(checked.values.has_value()) << checked.error.toStdString();
    if (checked.values)
        checked.values->writeRow(table, 1);
    return table;
}

} // namespace

TEST(ConditionListTest, PositionsMapToCellTextsAndBack)
{
    // Subject has 8 conditions, Sender 10 and Header 5, so Header position 5 is one past the end
    // and yields an empty cell.
    EXPECT_EQ(conditionListTexts(ConditionList::Subject).size(), 8);
    EXPECT_EQ(conditionListTexts(ConditionList::Sender).size(), 10);
    EXPECT_EQ(conditionListTexts(ConditionList::Header).size(), 5);
    EXPECT_EQ(conditionCell(ConditionList::Subject, 2), "Equals");
    EXPECT_EQ(conditionCell(ConditionList::Subject, 7), "Contains >= 3 spaces");
    EXPECT_EQ(conditionCell(ConditionList::Sender, 7), "All numeric");
    EXPECT_EQ(conditionCell(ConditionList::Sender, 9), "First char numeric");
    EXPECT_EQ(conditionCell(ConditionList::Header, 5), "");
    // Presetting compares exactly; a text no entry holds leaves no choice.
    EXPECT_EQ(conditionPosition(ConditionList::Sender, "50% numeric"), 8);
    EXPECT_EQ(conditionPosition(ConditionList::Subject, "All numeric"), -1);
    EXPECT_EQ(conditionPosition(ConditionList::Subject, "equals"), -1);
    // Typed names: the list text or the cell text.
    EXPECT_EQ(conditionNamed(ConditionList::Subject, "Equals (exact match)"), 2);
    EXPECT_EQ(conditionNamed(ConditionList::Subject, "Equals"), 2);
    // "Is blank" is a Subject cell text, not one of Header's entries, so the name is not found.
    EXPECT_EQ(conditionNamed(ConditionList::Header, "Is blank"), -1);
}

TEST(SubjectRuleTest, ChecksWritesAndPresets)
{
    SubjectRule blank;
    // Spaces, CR, LF and backspace all count as blank and give the blank error.
    blank.text = QStringLiteral(" \r\n\b");
    EXPECT_EQ(blank.checked().error, kSubjectBlankError);
    blank.text = QStringLiteral("\t"); // a tab is not blank
    EXPECT_TRUE(blank.checked().values.has_value());

    // "Is blank or empty" takes no text: accepted empty, and the hidden box's text is kept.
    SubjectRule isBlank;
    isBlank.condition = 5;
    EXPECT_EQ(rowCells(written(RuleTableKind::Subject, isBlank), 1),
              (QList<QByteArray>{"", "Is blank", "", "No", "Yes", "0"}));
    isBlank.text = QStringLiteral("left over");
    EXPECT_EQ(written(RuleTableKind::Subject, isBlank).cell(1, SubjectColumn::Matches), "left over");

    SubjectRule rule;
    rule.condition = 2;
    // Outer spaces are trimmed on writing, so the cell holds "Free Money".
    rule.text = QStringLiteral("  Free Money ");
    rule.caseMatters = true;
    rule.deletes = false;
    RuleTable table = written(RuleTableKind::Subject, rule);
    EXPECT_EQ(rowCells(table, 1), (QList<QByteArray>{"", "Equals", "Free Money", "Yes", "No", "0"}));
    // With deletes off the row image is the question mark; once deletes is on it becomes the
    // delete mark.
    EXPECT_EQ(table.image(1), kQuestionMark);

    // Editing keeps the row's hits.
    table.setCell(1, SubjectColumn::Hits, "12");
    SubjectRule preset = SubjectRule::fromRow(table, 1);
    EXPECT_EQ(preset.condition, 2);
    EXPECT_EQ(preset.text, "Free Money");
    EXPECT_TRUE(preset.caseMatters);
    EXPECT_FALSE(preset.deletes);
    preset.deletes = true;
    // writeRow over an existing row keeps its hits cell at 12 and changes only the editor's
    // fields.
    preset.writeRow(table, 1);
    EXPECT_EQ(rowCells(table, 1), (QList<QByteArray>{"", "Equals", "Free Money", "Yes", "Yes", "12"}));
    EXPECT_EQ(table.image(1), kDeleteMark);
}

TEST(SenderRuleTest, ShapeConditionsDropTheTextAndFieldsRoundTrip)
{
    SenderRule rule;
    rule.field = SenderRule::EmailAddress;
    rule.condition = 0;
    rule.text = QStringLiteral("  ");
    // A Contains condition needs text, and two spaces count as blank.
    EXPECT_EQ(rule.checked().error, kSenderBlankError);

    // Switched from "Contains" to "Is ALL numeric" before OK: the typed text goes.
    rule.text = QStringLiteral("sales");
    rule.condition = 7;
    RuleTable table = written(RuleTableKind::Sender, rule);
    // Sender rows have no case column: empty first cell, field, condition, text, delete and hits.
    EXPECT_EQ(rowCells(table, 1), (QList<QByteArray>{"", "E-mail address", "All numeric", "", "Yes", "0"}));

    SenderRule realName;
    realName.field = SenderRule::RealName;
    realName.condition = 3;
    // The trailing space is trimmed, so fromRow reads back "Win".
    realName.text = QStringLiteral("Win ");
    realName.deletes = false;
    table = written(RuleTableKind::Sender, realName);
    const SenderRule preset = SenderRule::fromRow(table, 1);
    EXPECT_EQ(preset.field, SenderRule::RealName);
    EXPECT_EQ(preset.condition, 3);
    EXPECT_EQ(preset.text, "Win");
    preset.writeRow(table, 1);
    EXPECT_EQ(rowCells(table, 1), (QList<QByteArray>{"", "Real name", "Starts with", "Win", "No", "0"}));

    SenderRule country;
    country.condition = 7;
    // blockCountry replaces field, condition 7 and text, so the row becomes Domain name, Ends
    // with, .CN, deleting.
    country.blockCountry(QStringLiteral(".CN"));
    EXPECT_EQ(rowCells(written(RuleTableKind::Sender, country), 1),
              (QList<QByteArray>{"", "Domain name", "Ends with", ".CN", "Yes", "0"}));
}

TEST(HeaderRuleTest, KindsWriteTheirFormsAndPresetBack)
{
    HeaderRule text;
    // The text is cleared because a new HeaderRule starts with "X-1", which the HeaderText case
    // below writes unchanged.
    text.text.clear();
    EXPECT_EQ(text.checked().error, kHeaderBlankError);
    HeaderRule to;
    to.kind = HeaderRule::Kind::OwnAddressMissing;
    // An OwnAddressMissing rule with no To text gets its own error.
    EXPECT_EQ(to.checked().error, kHeaderToBlankError);

    struct Case
    {
        HeaderRule::Kind kind;
        QList<QByteArray> cells;
    };
    // caseMatters is set in every case, yet only the HeaderText row writes "Yes". The two Sender
    // kinds write "No" and a fixed condition text, and fromRow still returns each kind.
    const Case cases[] = {
        {HeaderRule::Kind::HeaderText, {"", "Contains", "X-1", "Yes", "Yes", "0"}},
        {HeaderRule::Kind::ReplyToMismatch, {"", "Sender", "does not match Reply-to", "No", "Yes", "0"}},
        {HeaderRule::Kind::SenderEqualsTo, {"", "Sender", "equals To field", "No", "Yes", "0"}},
    };
    for (const Case &c : cases) {
        HeaderRule rule;
        rule.kind = c.kind;
        rule.caseMatters = true;
        const RuleTable table = written(RuleTableKind::Header, rule);
        EXPECT_EQ(rowCells(table, 1), c.cells);
        EXPECT_EQ(HeaderRule::fromRow(table, 1).kind, c.kind);
    }

    HeaderRule country;
    country.caseMatters = true;
    // blockCountry writes case "No" even though caseMatters was set before it.
    country.blockCountry(QStringLiteral(".CN"));
    EXPECT_EQ(rowCells(written(RuleTableKind::Header, country), 1),
              (QList<QByteArray>{"", "Ends with", ".CN", "No", "Yes", "0"}));
}

TEST(HeaderRuleTest, OwnAddressRuleForSlotThreeKeepsOneTail)
{
    HeaderRule rule;
    rule.kind = HeaderRule::Kind::OwnAddressMissing;
    rule.toText = QStringLiteral("me");
    rule.mailboxSlot = 3;
    RuleTable table = written(RuleTableKind::Header, rule);
    // The slot goes onto the To text as " - MailBox #3" in the Matches cell.
    EXPECT_EQ(rowCells(table, 1), (QList<QByteArray>{"", "To does not contain", "me - MailBox #3", "No", "Yes", "0"}));

    // fromRow splits that cell back into toText "me" and slot 3, leaving text empty.
    const HeaderRule preset = HeaderRule::fromRow(table, 1);
    EXPECT_EQ(preset.kind, HeaderRule::Kind::OwnAddressMissing);
    EXPECT_EQ(preset.toText, "me");
    EXPECT_EQ(preset.mailboxSlot, 3);
    EXPECT_TRUE(preset.text.isEmpty());
    preset.writeRow(table, 1);
    EXPECT_EQ(table.cell(1, HeaderColumn::Matches), "me - MailBox #3");

    // A tail typed into the To box is cut before the new one goes on.
    HeaderRule typed = preset;
    // The To box holds the old tail, which is cut first, so slot 5 yields one tail rather than
    // two.
    typed.toText = QStringLiteral("me - MailBox #3");
    typed.mailboxSlot = 5;
    typed.writeRow(table, 1);
    EXPECT_EQ(table.cell(1, HeaderColumn::Matches), "me - MailBox #5");
}

TEST(WhiteListRuleTest, KindsImagesAndPresets)
{
    struct BlankCase
    {
        WhiteListRule::Kind kind;
        QString error;
    };
    // Each white-list kind has its own blank error.
    const BlankCase blanks[] = {{WhiteListRule::Kind::Address, kWhiteListEmailBlankError},
                                {WhiteListRule::Kind::Domain, kWhiteListDomainBlankError},
                                {WhiteListRule::Kind::HeaderLine, kWhiteListLineBlankError}};
    for (const BlankCase &c : blanks) {
        WhiteListRule rule;
        rule.kind = c.kind;
        EXPECT_EQ(rule.checked().error, c.error);
    }

    WhiteListRule domain;
    domain.kind = WhiteListRule::Kind::Domain;
    domain.text = QStringLiteral("example.org");
    // Positions index the condition list of the rule's kind: 3 writes "Equals" for a domain, while
    // a header line's "Starts with" reads back as 3.
    domain.condition = 3;
    domain.caseMatters = true;
    domain.friendImage = 9;
    RuleTable table = written(RuleTableKind::WhiteList, domain);
    // White-list rows have seven cells: field, condition, text, case, hits, an empty cell, then
    // the image number.
    EXPECT_EQ(rowCells(table, 1), (QList<QByteArray>{"Domain name", "Equals", "example.org", "Yes", "0", "", "9"}));
    EXPECT_EQ(table.image(1), 9);

    WhiteListRule line;
    line.kind = WhiteListRule::Kind::HeaderLine;
    line.line = 3;
    line.condition = 1;
    line.text = QStringLiteral("list");
    table = written(RuleTableKind::WhiteList, line);
    EXPECT_EQ(rowCells(table, 1), (QList<QByteArray>{"To:", "Contains (whole word)", "list", "No", "0", "", "3"}));

    // A row whose hidden image cell is empty gets friend image 3; "Subject" picks the first line.
    appendRule(table, {"Subject", "Starts with", "[list]", "Yes", "4", "", ""});
    const WhiteListRule preset = WhiteListRule::fromRow(table, 2);
    EXPECT_EQ(preset.kind, WhiteListRule::Kind::HeaderLine);
    EXPECT_EQ(preset.line, 0);
    EXPECT_EQ(preset.condition, 3);
    EXPECT_TRUE(preset.caseMatters);
    EXPECT_EQ(preset.friendImage, kFirstFriendImage);
    preset.writeRow(table, 2);
    // Rewriting stores "Subject:" with its colon and puts the image number into the hidden cell.
    EXPECT_EQ(rowCells(table, 2), (QList<QByteArray>{"Subject:", "Starts with", "[list]", "Yes", "4", "", "3"}));

    appendRule(table, {"Real name", "Equals", "Ann", "No", "0", "", "12"});
    const WhiteListRule other = WhiteListRule::fromRow(table, 3);
    // A Real name row is not a header line, so line is -1, and its image cell is taken as it
    // stands.
    EXPECT_EQ(other.line, -1);
    EXPECT_EQ(other.friendImage, 12);
}

TEST(RuleSuggestionsTest, ListsHoldTheOfferedEntries)
{
    // Counts and ends of the offered lists, with Sender entry 44 checking a middle position.
    EXPECT_EQ(SubjectRule::suggestions().size(), 44);
    EXPECT_EQ(SubjectRule::suggestions().first(), "!!");
    EXPECT_EQ(SubjectRule::suggestions().last(), "XXX");
    EXPECT_EQ(SenderRule::suggestions().size(), 54);
    EXPECT_EQ(SenderRule::suggestions().at(44), "selective.marketing");
    EXPECT_EQ(HeaderRule::suggestions().size(), 16);
    EXPECT_EQ(HeaderRule::suggestions().first(), "X-1");
}
