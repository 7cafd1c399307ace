/*
 * Tests the row commands on rule tables: inserting, deleting, moving and sorting rows, which grid
 * columns may be sorted or edited, and which typed hit counts are accepted. It also tests turning
 * pasted lines into rules and the country suffix list. Tables are built with appendRule, whose
 * first call fills the empty placeholder in row 1. Results are read back one column at a time,
 * without the heading row 0.
 */
#include "classify/rules/CountrySuffixes.h"
#include "classify/rules/ImportedLines.h"
#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleRowCommands.h"
#include "classify/rules/RuleTableEdits.h"

#include "support/PrintTo.h"

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

// Gathers one column's cells from row 1 to the last row, leaving out the heading row 0, so
// expectations list only rule cells.
QList<QByteArray> column(const RuleTable &table, int c)
{
    QList<QByteArray> cells;
    for (int row = 1; row < table.rowCount(); ++row)
        cells.append(table.cell(row, c));
    return cells;
}

// Builds a subject table with one "Contains" rule per text in the Matches column, each with case
// "No", delete "Yes" and zero hits; the first text fills the placeholder row.
RuleTable subjects(const QList<QByteArray> &texts)
{
    RuleTable table(RuleTableKind::Subject);
    for (const QByteArray &text : texts)
        appendRule(table, {"", "Contains", text, "No", "Yes", "0"});
    return table;
}

} // namespace

TEST(RuleRowCommandsTest, InsertFillsThePlaceholderOrGoesAboveTheCurrentRow)
{
    RuleTable table(RuleTableKind::Subject);
    // On a fresh table row 1 is the placeholder, so inserting at 1 reuses it: the result is row 1
    // and there is still only one rule row.
    EXPECT_EQ(insertRowAt(table, 1), 1);
    EXPECT_EQ(table.ruleRowCount(), 1);

    table = subjects({"a", "b", "c", "d"});
    // With a..d in rows 1..4, inserting at current row 3 puts the new row at 3 and pushes c and d
    // down to rows 4 and 5.
    EXPECT_EQ(insertRowAt(table, 3), 3);
    table.setCell(3, SubjectColumn::Matches, "new");
    EXPECT_EQ(column(table, SubjectColumn::Matches), (QList<QByteArray>{"a", "b", "new", "c", "d"}));
    // Nothing current: at the end.
    EXPECT_EQ(insertRowAt(table, -1), 6);
}

TEST(RuleRowCommandsTest, DeleteDownToThePlaceholderAndAgain)
{
    RuleTable table = subjects({"a", "b"});
    // Deleting the last rule row leaves an empty placeholder with no mark, so the table equals a
    // fresh one, and a further delete changes nothing.
    deleteRuleRow(table, 1);
    EXPECT_EQ(column(table, SubjectColumn::Matches), (QList<QByteArray>{"b"}));
    deleteRuleRow(table, 1);
    EXPECT_TRUE(table.holdsOnlyPlaceholder());
    EXPECT_EQ(table.image(1), kNoMark);
    EXPECT_EQ(table, RuleTable(RuleTableKind::Subject));
    deleteRuleRow(table, 1);
    EXPECT_EQ(table, RuleTable(RuleTableKind::Subject));
}

TEST(RuleRowCommandsTest, MoveSwapsWithItsNeighbourAndStopsAtTheEnds)
{
    RuleTable table = subjects({"a", "b", "c"});
    // With Delete set to "No", refreshing the image gives row 2 the question mark, which lets the
    // test see the image travel with the move.
    table.setCell(2, SubjectColumn::Delete, "No");
    refreshImage(table, 2);
    // Moving row 2 up swaps it with row 1 and returns its new index; moving row 1 up or the last
    // row 3 down returns the same index and leaves the order unchanged.
    EXPECT_EQ(moveRuleRow(table, 2, -1), 1);
    EXPECT_EQ(column(table, SubjectColumn::Matches), (QList<QByteArray>{"b", "a", "c"}));
    EXPECT_EQ(table.image(1), kQuestionMark); // the picture goes with its row
    EXPECT_EQ(moveRuleRow(table, 1, -1), 1);
    EXPECT_EQ(moveRuleRow(table, 3, 1), 3);
    EXPECT_EQ(column(table, SubjectColumn::Matches), (QList<QByteArray>{"b", "a", "c"}));
}

TEST(RuleRowCommandsTest, SortsByAllowedColumnsHitsAsNumbersTextIgnoringCase)
{
    RuleTable table(RuleTableKind::WhiteList);
    appendRule(table, {"Subject:", "Contains", "beta", "No", "10", "", "4"});
    appendRule(table, {"E-mail address", "Equals", "Alpha", "No", "9", "", "5"});
    appendRule(table, {"domain name", "Equals", "alpha2", "No", "x", "", "6"});

    // Hits sort as numbers where they parse: 9 comes before 10 though "10" is smaller as text, and
    // "x" sorts first. The ImageNumber cells 6, 5, 4 show that whole rows move.
    sortRuleRows(table, WhiteListColumn::Hits, true);
    EXPECT_EQ(column(table, WhiteListColumn::Hits), (QList<QByteArray>{"x", "9", "10"}));
    EXPECT_EQ(column(table, WhiteListColumn::ImageNumber), (QList<QByteArray>{"6", "5", "4"}));
    // A descending sort that ignores case puts "alpha2" before "Alpha", because "Alpha" is a
    // prefix of it.
    sortRuleRows(table, WhiteListColumn::Matches, false);
    EXPECT_EQ(column(table, WhiteListColumn::Matches), (QList<QByteArray>{"beta", "alpha2", "Alpha"}));
    sortRuleRows(table, WhiteListColumn::What, true);
    EXPECT_EQ(column(table, WhiteListColumn::What), (QList<QByteArray>{"domain name", "E-mail address", "Subject:"}));
    // After sorting by What, row 1 holds the "domain name" rule, and its image 6 came with it from
    // its ImageNumber cell.
    EXPECT_EQ(table.image(1), 6);

    struct Allowed
    {
        RuleTableKind kind;
        QList<int> sortable;
        QList<int> editable;
    };
    // For each kind, only the listed column indexes may be sorted or edited; for example, the
    // header table sorts by columns 2 and 5 but lets only column 5 be edited.
    const Allowed allowed[] = {
        {RuleTableKind::Subject, {2, 5}, {2, 5}},
        {RuleTableKind::Header, {2, 5}, {5}},
        {RuleTableKind::Sender, {3, 5}, {3, 5}},
        {RuleTableKind::WhiteList, {0, 2, 4}, {2, 4}},
    };
    for (const Allowed &a : allowed) {
        for (int c = 0; c < gridColumnCount(a.kind); ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(isSortableColumn(a.kind, c), a.sortable.contains(c));
            EXPECT_EQ(isEditableColumn(a.kind, c), a.editable.contains(c));
        }
    }
}

TEST(RuleRowCommandsTest, TypedHitCounts)
{
    // A hit count must be a non-empty run of ASCII digits, and leading zeros pass; a sign, a space
    // at either end, an underscore, a letter or a 23-digit number is rejected.
    for (const char *good : {"0", "007", "123456789"})
        EXPECT_TRUE(isValidHitCount(QString::fromLatin1(good))) << good;
    for (const char *bad : {"", "-1", "+1", "1_0", " 1", "1 ", "1a", "99999999999999999999999"})
        EXPECT_FALSE(isValidHitCount(QString::fromLatin1(bad))) << bad;
}

TEST(ImportedLinesTest, NeighbouringDuplicatesOnceDistantOnesTwiceBlanksSkipped)
{
    // Only repeated neighbours drop: the second "free" goes, "Free" stays because case counts, and
    // the last "free" stays because "cash" stands between; blank lines survive this step.
    const QStringList pasted{"free", "free", "Free", "", "cash", "free", "  "};
    const QStringList kept = withoutNeighbouringDuplicates(pasted);
    EXPECT_EQ(kept, (QStringList{"free", "Free", "", "cash", "free", "  "}));

    RuleTable table(RuleTableKind::Subject);
    // importLines returns the number of rows it added. The two blank lines are skipped; the first
    // remaining line fills the placeholder, and each line becomes a whole-word Contains rule
    // marked for deletion.
    EXPECT_EQ(importLines(table, kept), 4);
    EXPECT_EQ(column(table, SubjectColumn::Matches), (QList<QByteArray>{"free", "Free", "cash", "free"}));
    EXPECT_EQ(column(table, SubjectColumn::What).first(), "Contains (whole word)");
    EXPECT_EQ(table.image(1), kDeleteMark);

    RuleTable whiteList(RuleTableKind::WhiteList);
    appendRule(whiteList, {"Domain name", "Equals", "a.example", "No", "0", "", "8"});
    // In a white list the line is trimmed and added after the existing row as an "E-mail address"
    // Equals rule. Its hidden ImageNumber is "3", and its image is the first friend image.
    EXPECT_EQ(importLines(whiteList, {" ann@example.org "}), 1);
    QList<QByteArray> row;
    for (int c = 0; c < whiteList.columnCount(); ++c)
        row.append(whiteList.cell(2, c));
    EXPECT_EQ(row, (QList<QByteArray>{"E-mail address", "Equals", "ann@example.org", "No", "0", "", "3"}));
    EXPECT_EQ(whiteList.image(2), kFirstFriendImage);

    RuleTable header(RuleTableKind::Header);
    // A header table takes no imported lines, so the count is 0.
    EXPECT_EQ(importLines(header, {"x"}), 0);
}

TEST(CountrySuffixesTest, TwoHundredFortyThreeEntriesInNameOrder)
{
    const QStringList &entries = countryEntries();
    // Each entry is a code, a tab and a country name, in name order. The Vatican appears under
    // both of its names, and the lower-case "Sb" entry sits right after Slovenia.
    ASSERT_EQ(entries.size(), 243);
    EXPECT_EQ(entries.first(), "AF\tAfghanistan");
    EXPECT_EQ(entries.last(), "ZW\tZimbabwe");
    EXPECT_TRUE(entries.contains("VA\tHoly See (Vatican City State)"));
    EXPECT_TRUE(entries.contains("VA\tVatican City State (Holy See)"));
    EXPECT_TRUE(entries.contains("UK\tUnited Kingdom"));
    EXPECT_EQ(entries.indexOf("Sb\tSolomon Islands"), entries.indexOf("SI\tSlovenia") + 1);

    QStringList codes;
    for (const QString &entry : entries)
        codes.append(entry.section(QLatin1Char('\t'), 0, 0));
    // "Sb" is removed before the remaining codes are compared, in order, with the space-separated
    // list.
    codes.removeAll(QStringLiteral("Sb"));
    const QString listed = QStringLiteral(
        "AF AL DZ AS AD AO AI AQ AG AR AM AW AC AU AT AZ BS BH BD BB BY BE BZ BJ BM BT BO BA BW BV BR IO BN BG BF BI "
        "KH CM CA CV KY CF TD CL CN CX CC CO KM CD CG CK CR CI HR CU CY CZ DK DJ DM DO TP EC EG SV GQ ER EE ET FK FO "
        "FJ FI FR GF PF TF GA GM GE DE GH GI GR GL GD GP GU GT GN GW GY HT HM VA HN HK HU IS IN ID IR IQ IE IM IL IT "
        "JM JP JE JO KZ KE KI KP KR KW KG LA LV LB LS LR LY LI LT LU MO MK MG MW MY MV ML MT MH MQ MR MU YT MX FM MD "
        "MC MN MS MA MZ MM NA NR NP NL AN NC NZ NI NE NG NU NF MP NO OM PK PW PA PG PY PE PH PN PL PT PR QA RE RO RU "
        "RW KN LC VC WS SM ST SA SN SC SL SG SK SI SO ZA GS ES LK SH PM SD SR SJ SZ SE CH SY TW TJ TZ TH TG TK TO TT "
        "TN TR TM TC TV UG UA AE UK US UM UY UZ VU VA VE VN VG VI WF EH YE YU ZR ZM ZW");
    EXPECT_EQ(codes, listed.split(QLatin1Char(' ')));

    // countryOfEntry puts a dot before the code and keeps the code's case, takes the name after
    // the tab, and gives an empty suffix when there is no tab.
    const CountrySuffix china = countryOfEntry(QStringLiteral("CN\tChina"));
    EXPECT_EQ(china.suffix, ".CN");
    EXPECT_EQ(china.country, "China");
    EXPECT_EQ(countryOfEntry(QStringLiteral("Sb\tSolomon Islands")).suffix, ".Sb");
    EXPECT_TRUE(countryOfEntry(QStringLiteral("no tab")).suffix.isEmpty());
}
