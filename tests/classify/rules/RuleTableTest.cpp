/*
 * Tests the RuleTable grid and the helpers that edit it. Every table has a heading row 0 and at
 * least one rule row; in an empty table, row 1 is a placeholder with no mark and no condition. A
 * row's condition and mark are read from its cells, so they follow each edit. The revision counter
 * moves on every rule change but not on a hit count or a column width. Each helper is checked both
 * on the rows it changes and on the headings and out-of-range rows it must leave alone.
 */
#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTableEdits.h"
#include "classify/rules/RuleTables.h"

#include "support/PrintTo.h"

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

// Reads every cell of one row across all columns, including the headings when row is 0.
QList<QByteArray> rowOf(const RuleTable &table, int row)
{
    QList<QByteArray> cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells.append(table.cell(row, column));
    return cells;
}

// Builds a subject table from full rule rows; the first fills the placeholder and each later one
// is appended.
RuleTable subjectTable(const QList<QList<QByteArray>> &rules)
{
    RuleTable table(RuleTableKind::Subject);
    for (const auto &rule : rules)
        appendRule(table, rule);
    return table;
}

} // namespace

TEST(RuleTable, NewTablesHoldHeadingsAndOnePlaceholderRow)
{
    const RuleTables tables;
    struct Case
    {
        const RuleTable &table;
        QList<QByteArray> headings;
    };
    // The white list puts What first and has two trailing columns with empty headings; the other
    // three tables start with an empty-headed column.
    const Case cases[] = {
        {tables.gridSubject, {"", "What", "Matches", "Case", "Del?", "Hits"}},
        {tables.gridHeader, {"", "What", "Matches", "Case", "Del?", "Hits"}},
        {tables.gridFrom, {"", "What", "Condition", "Matches", "Del?", "Hits"}},
        {tables.gridExcept, {"What", "Condition", "Matches", "Case?", "Hits", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.table.kind()));
        EXPECT_EQ(rowOf(c.table, 0), c.headings);
        // Two rows means the headings plus the placeholder, whose cells are all empty.
        EXPECT_EQ(c.table.rowCount(), 2);
        EXPECT_TRUE(c.table.holdsOnlyPlaceholder());
        EXPECT_EQ(rowOf(c.table, 1), QList<QByteArray>(c.table.columnCount()));
        EXPECT_EQ(c.table.image(1), kNoMark);
        EXPECT_EQ(c.table.condition(1), Condition::None); // the placeholder never matches
    }
    // Only the white list's ImageNumber column is hidden; column 6 lies past the subject table's
    // six columns and reads as not hidden.
    EXPECT_TRUE(tables.gridExcept.isColumnHidden(WhiteListColumn::ImageNumber));
    EXPECT_FALSE(tables.gridExcept.isColumnHidden(WhiteListColumn::Image));
    EXPECT_FALSE(tables.gridSubject.isColumnHidden(6));
}

TEST(RuleTable, CellsOutsideTheGridReadEmptyAndIgnoreWrites)
{
    RuleTable table(RuleTableKind::Subject);
    // Row -1, column -1, row 2 past the placeholder and column 6 past the six subject columns are
    // all outside. Reads there give empty and writes are dropped, so the table still equals a
    // fresh one.
    for (auto [row, column] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {1, 6}}) {
        table.setCell(row, column, "x");
        EXPECT_TRUE(table.cell(row, column).isEmpty());
    }
    table.setImage(5, kDeleteMark);
    // Setting an image on a missing row is dropped, and reading it gives kNoMark.
    EXPECT_EQ(table.image(5), kNoMark);
    EXPECT_EQ(table, RuleTable(RuleTableKind::Subject));
}

TEST(RuleTable, ConditionAndYesAreReadFromTheCells)
{
    RuleTables tables;
    // The condition comes from the What cell in the subject table, from the Condition cell in the
    // sender table and from column 1 in the white list. A Delete cell counts as yes only when it
    // is exactly "Yes", so "yes" is not.
    appendRule(tables.gridSubject, {"", "Is UPPERCASE", "", "", "Yes", "0"});
    appendRule(tables.gridFrom, {"", "Real name", "50% numeric", "", "yes", "0"});
    appendRule(tables.gridExcept, {"Subject", "Ends with", "x", "Yes", "0", "", "4"});
    EXPECT_EQ(tables.gridSubject.condition(1), Condition::IsUppercase);
    EXPECT_EQ(tables.gridFrom.condition(1), Condition::HalfNumeric);
    EXPECT_EQ(tables.gridExcept.condition(1), Condition::EndsWith);
    EXPECT_TRUE(tables.gridSubject.isYes(1, SubjectColumn::Delete));
    EXPECT_FALSE(tables.gridFrom.isYes(1, SenderColumn::Delete)); // only "Yes" is yes

    // An editor changing a cell changes the rule at once.
    tables.gridSubject.setCell(1, SubjectColumn::What, "Contains");
    EXPECT_EQ(tables.gridSubject.condition(1), Condition::Contains);
}

TEST(RuleTable, TablesEvaluateOnlyTheirOwnConditions)
{
    struct Case
    {
        RuleTableKind kind;
        QList<Condition> shapes;
    };
    // Conditions that test the form of the text rather than match a pattern.
    const QList<Condition> allShapes{Condition::IsBlank,    Condition::IsUppercase,      Condition::AllNumeric,
                                     Condition::HalfNumeric, Condition::FirstCharNumeric, Condition::ThreeSpaces};
    // Every kind evaluates the five text conditions and no kind evaluates None; shape conditions
    // differ by kind, and the header and white-list tables evaluate none of them.
    const Case cases[] = {
        {RuleTableKind::Subject, {Condition::IsBlank, Condition::IsUppercase, Condition::ThreeSpaces}},
        {RuleTableKind::Sender,
         {Condition::IsBlank, Condition::IsUppercase, Condition::AllNumeric, Condition::HalfNumeric,
          Condition::FirstCharNumeric}},
        {RuleTableKind::Header, {}},
        {RuleTableKind::WhiteList, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        for (Condition text : {Condition::Contains, Condition::ContainsWholeWord, Condition::Equals,
                               Condition::StartsWith, Condition::EndsWith})
            EXPECT_TRUE(tableEvaluates(c.kind, text));
        for (Condition shape : allShapes)
            EXPECT_EQ(tableEvaluates(c.kind, shape), c.shapes.contains(shape)) << int(shape);
        EXPECT_FALSE(tableEvaluates(c.kind, Condition::None));
    }
}

TEST(RuleTableEdits, SetGridHeadingsRewritesRowZero)
{
    RuleTables tables;
    // Fill row 0 of every table with junk so that the test can see which headings are rewritten.
    for (RuleTableKind kind : RuleTables::kinds) {
        RuleTable &table = tables.table(kind);
        for (int column = 0; column < table.columnCount(); ++column)
            table.setCell(0, column, "junk");
    }
    // Only columns that have a heading text are rewritten; the empty-headed first column, and the
    // white list's last two columns, keep "junk".
    SetGridHeadings(tables);
    EXPECT_EQ(rowOf(tables.gridSubject, 0), (QList<QByteArray>{"junk", "What", "Matches", "Case", "Del?", "Hits"}));
    EXPECT_EQ(rowOf(tables.gridHeader, 0), (QList<QByteArray>{"junk", "What", "Matches", "Case", "Del?", "Hits"}));
    EXPECT_EQ(rowOf(tables.gridFrom, 0),
              (QList<QByteArray>{"junk", "What", "Condition", "Matches", "Del?", "Hits"}));
    EXPECT_EQ(rowOf(tables.gridExcept, 0),
              (QList<QByteArray>{"What", "Condition", "Matches", "Case?", "Hits", "junk", "junk"}));
}

TEST(RuleTableEdits, CheckGridAdvSetsTheMarkImageOfRuleRowsOnly)
{
    // appendRule takes the mark from Del?: "No" gives the question mark and "Yes" the delete mark.
    RuleTable table = subjectTable({{"", "Contains", "a", "No", "No", "0"}, {"", "Contains", "b", "No", "Yes", "0"}});
    EXPECT_EQ(table.image(1), kQuestionMark);
    EXPECT_EQ(table.image(2), kDeleteMark);
    // CheckGridAdv sets the mark from its flag whatever the cell says.
    CheckGridAdv(table, 1, true);
    CheckGridAdv(table, 2, false);
    EXPECT_EQ(table.image(1), kDeleteMark);
    EXPECT_EQ(table.image(2), kQuestionMark);
    // Row 0 and row 3, one past the last row, are left alone, and no row is added.
    CheckGridAdv(table, 0, true);
    CheckGridAdv(table, 3, true);
    EXPECT_EQ(table.image(0), kNoMark);
    EXPECT_EQ(table.rowCount(), 3);

    RuleTable whiteList(RuleTableKind::WhiteList);
    appendRule(whiteList, {"Subject", "Contains", "x", "No", "0", "", "9"});
    // A white-list row keeps its friend image 9 from ImageNumber; CheckGridAdv puts no mark on it.
    CheckGridAdv(whiteList, 1, true);
    EXPECT_EQ(whiteList.image(1), 9);
}

TEST(RuleTableEdits, BumpUpGridCountsOutsideExplanationMode)
{
    struct Case
    {
        QByteArray before, after;
    };
    // An empty or non-numeric count, including one that only starts with digits, restarts at 1.
    // The largest 64-bit value stays as it is instead of wrapping.
    const Case cases[] = {{"0", "1"}, {"41", "42"}, {"", "1"}, {"abc", "1"}, {"12abc", "1"}, {"9223372036854775807", "9223372036854775807"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        RuleTable table = subjectTable({{"", "Contains", "a", "No", "Yes", c.before}});
        // With the explanation flag set the count stays; only a false flag adds one.
        BumpUpGrid(table, 1, true);
        EXPECT_EQ(table.cell(1, SubjectColumn::Hits), c.before);
        BumpUpGrid(table, 1, false);
        EXPECT_EQ(table.cell(1, SubjectColumn::Hits), c.after);
    }

    RuleTable whiteList(RuleTableKind::WhiteList);
    appendRule(whiteList, {"Subject", "Contains", "x", "No", "7", "", "3"});
    // The white list's Hits column goes from 7 to 8 and the cell after it stays empty; the heading
    // row and row 2, which lies past the end, are untouched.
    BumpUpGrid(whiteList, 1, false);
    EXPECT_EQ(whiteList.cell(1, WhiteListColumn::Hits), "8");
    EXPECT_EQ(whiteList.cell(1, 5), "");
    BumpUpGrid(whiteList, 0, false);
    BumpUpGrid(whiteList, 2, false);
    EXPECT_EQ(whiteList.cell(0, WhiteListColumn::Hits), "Hits");
    EXPECT_EQ(whiteList.rowCount(), 2);
}

TEST(RuleTableEdits, DeleteDupsFromGridRemovesAdjacentDuplicatesOnly)
{
    const QList<QByteArray> a{"", "Contains", "free", "No", "Yes", "0"};
    const QList<QByteArray> b{"", "Contains", "cash", "No", "Yes", "0"};
    QList<QByteArray> aCounted = a;
    aCounted[SubjectColumn::Hits] = "3";
    QList<QByteArray> aUpper = a;
    aUpper[SubjectColumn::Matches] = "FREE";
    struct Case
    {
        QList<QList<QByteArray>> rows, kept;
    };
    // Only runs of identical neighbouring rows shrink to one row, so a copy with another row
    // between stays. Every cell takes part, hits and letter case included.
    const Case cases[] = {
        {{a, a}, {a}},
        {{a, a, a}, {a}},
        {{a, b, a}, {a, b, a}},
        {{a, aCounted}, {a, aCounted}}, // hit counts take part
        {{a, aUpper}, {a, aUpper}},     // case counts
        {{b, a, a, b, b}, {b, a, b}},
        {{a}, {a}},
    };
    for (const Case &c : cases) {
        RuleTable table = subjectTable(c.rows);
        DeleteDupsFromGrid(table);
        QList<QList<QByteArray>> kept;
        for (int row = 1; row < table.rowCount(); ++row)
            kept.append(rowOf(table, row));
        EXPECT_EQ(kept, c.kept);
    }

    // The white list's hidden image number takes no part.
    RuleTable whiteList(RuleTableKind::WhiteList);
    appendRule(whiteList, {"E-mail address", "Equals", "joe@example.com", "No", "0", "", "3"});
    appendRule(whiteList, {"E-mail address", "Equals", "joe@example.com", "No", "0", "", "7"});
    // The two rows differ only in ImageNumber, so they count as duplicates and one is kept.
    DeleteDupsFromGrid(whiteList);
    EXPECT_EQ(whiteList.ruleRowCount(), 1);
}

TEST(RuleTableEdits, AppendFillsThePlaceholderThenAddsAtTheEnd)
{
    RuleTable table(RuleTableKind::Sender);
    // appendRule returns the row it wrote: first the placeholder row 1, then the new row 2. The
    // image follows Del? each time.
    EXPECT_EQ(appendRule(table, {"", "Domain name", "Equals", "example.com", "Yes", "0"}), 1);
    EXPECT_EQ(table.ruleRowCount(), 1);
    EXPECT_EQ(table.image(1), kDeleteMark);
    EXPECT_EQ(appendRule(table, {"", "Domain name", "Ends with", ".uk", "No", "0"}), 2);
    EXPECT_EQ(table.ruleRowCount(), 2);
    EXPECT_EQ(table.cell(2, SenderColumn::Matches), ".uk");
    EXPECT_EQ(table.image(2), kQuestionMark);

    // A lone rule row that is not empty is no placeholder.
    RuleTable one(RuleTableKind::Sender);
    // A value in What makes the lone row a real rule, so appendRuleRow adds row 2 instead of
    // reusing row 1.
    one.setCell(1, 1, "Real name");
    EXPECT_FALSE(one.holdsOnlyPlaceholder());
    EXPECT_EQ(appendRuleRow(one), 2);
}

TEST(RuleTableEdits, InsertPutsTheNewRuleInRowOne)
{
    RuleTable table(RuleTableKind::Subject);
    // Each insert goes in row 1, above the earlier rules and the placeholder. After two inserts
    // there are headings, "second", "first" and the empty row 3.
    insertRule(table, {"", "Contains", "first", "Yes", "Yes", "1"});
    insertRule(table, {"", "Contains", "second", "Yes", "No", "1"});
    ASSERT_EQ(table.rowCount(), 4); // the placeholder row moves down with the others
    EXPECT_EQ(table.cell(1, SubjectColumn::Matches), "second");
    EXPECT_EQ(table.image(1), kQuestionMark);
    EXPECT_EQ(table.cell(2, SubjectColumn::Matches), "first");
    EXPECT_EQ(table.image(2), kDeleteMark);
    EXPECT_EQ(table.cell(3, SubjectColumn::What), "");
    EXPECT_EQ(table.cell(0, SubjectColumn::What), "What");
}

TEST(RuleTableEdits, FriendImageComesFromColumnSix)
{
    struct Case
    {
        QByteArray number;
        Mark image;
    };
    // ImageNumber values from 3 to 14 are used as they are, with 2 and 15 just outside; an empty,
    // negative, out-of-range or non-numeric value gives 3.
    const Case cases[] = {{"", 3}, {"3", 3}, {"7", 7}, {"14", 14}, {"15", 3}, {"2", 3}, {"-1", 3}, {"x", 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        RuleTable whiteList(RuleTableKind::WhiteList);
        appendRule(whiteList, {"Real name", "Equals", "Joe", "No", "0", "", c.number});
        // friendImage and the image that appendRule stored agree.
        EXPECT_EQ(friendImage(whiteList, 1), c.image);
        EXPECT_EQ(whiteList.image(1), c.image);
    }
}

namespace tarnwell {

namespace {

// The classifier keeps its compiled rules while the revision stays: any change of a
// rule must move it, a hit count must not, and a copy put back must not be taken
// for the state it replaced.
TEST(RuleTableRevisionTest, MovesOnEveryChangeButAHitCount)
{
    RuleTable table(RuleTableKind::Subject);
    quint64 seen = table.revision();
    // Reports whether the revision changed since the last call and records the current one, so
    // each check covers only the step just before it.
    const auto moved = [&] {
        const bool changed = table.revision() != seen;
        seen = table.revision();
        return changed;
    };
    // Writing a hit count or setting a column width leaves the revision where it was; a rule edit
    // such as a new pattern moves it.
    table.setCell(1, SubjectColumn::Hits, "5");
    EXPECT_FALSE(moved()) << "hit count";
    table.setColumnWidth(1, 99);
    EXPECT_FALSE(moved()) << "column width";
    table.setCell(1, SubjectColumn::Matches, "free");
    EXPECT_TRUE(moved()) << "pattern";
    table.setImage(1, kDeleteMark);
    EXPECT_TRUE(moved()) << "image";
    table.insertRows(1);
    EXPECT_TRUE(moved()) << "insert";
    table.removeRow(1);
    EXPECT_TRUE(moved()) << "remove";
    table.resize(7, 3);
    EXPECT_TRUE(moved()) << "resize";
    table.insertColumns(2, 1);
    EXPECT_TRUE(moved()) << "insert column";
    table.removeColumnsFrom(6);
    EXPECT_TRUE(moved()) << "remove columns";

    // Assigning back a saved copy takes that copy's revision, which differs from the edited one,
    // so a cache keyed on the edited revision is not reused.
    const RuleTable saved = table;
    table.setCell(1, SubjectColumn::Matches, "cash");
    const quint64 edited = table.revision();
    table = saved;
    EXPECT_NE(table.revision(), edited) << "the copy put back";
    EXPECT_EQ(table.revision(), saved.revision());
    table.clear();
    EXPECT_TRUE(moved()) << "clear";

    RuleTable other(RuleTableKind::Subject);
    // Tables are compared by content, so the revision takes no part in equality.
    EXPECT_EQ(other, RuleTable(RuleTableKind::Subject)) << "equal tables compare equal whatever their revisions";
}

} // namespace

} // namespace tarnwell
