/*
 * Tests reading and writing the spam settings in a temporary home folder. Each of the four rule
 * tables has its own grid file, and the options are stored in tarnwell.ini. A grid file begins
 * with a column count and a row count, followed by lines of "column,row,text", each ending in
 * CRLF. Loading reports each failing file through a recording prompter and keeps the table already
 * in memory for that file, but still loads every other file and the options.
 */
#include "classify/rules/GridFile.h"
#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTableEdits.h"
#include "classify/rules/SpamSettingsFiles.h"

#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

class SpamSettingsFilesTest : public test::HomeTest
{
protected:
    // Clears the recorded prompts first, so each load's messages stand alone; the result is false
    // when any file fails.
    bool load()
    {
        prompter.clear();
        return readSettings(tables, options, home.folder(), prompter);
    }
    bool save() { return Savesettings(tables, options, home.folder()); }
    QString path(const QString &name) const { return home.folder().file(name); }

    RuleTables tables;
    SpamOptions options;
    test::RecordingPrompter prompter;
};

} // namespace

// With no files present, loading resets the tables and options to their defaults, overwriting
// earlier edits, and shows nothing.
TEST_F(SpamSettingsFilesTest, FirstStartGivesEmptyTablesAndDefaults)
{
    tables.gridSubject.setCell(1, 1, "Contains");
    options.whiteListOnly = true;
    ASSERT_TRUE(load());
    EXPECT_EQ(tables, RuleTables());
    EXPECT_EQ(options, SpamOptions());
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(SpamSettingsFilesTest, SaveThenLoadKeepsEveryCell)
{
    // Cell text containing CRLF and commas must come back unchanged after saving and loading.
    appendRule(tables.gridSubject, {"", "Contains", "two\r\nlines", "Yes", "Yes", "5"});
    appendRule(tables.gridSubject, {"", "Starts with", "a, b, c", "No", "No", "0"});
    appendRule(tables.gridHeader, {"", "Sender", "does not match Reply-to", "No", "Yes", "0"});
    appendRule(tables.gridFrom, {"", "Domain name", "Equals", "example.com", "Yes", "0"});
    appendRule(tables.gridExcept, {"E-mail address", "Equals", "friend@example.com", "No", "2", "", "7"});
    options.largerOn = true;
    options.largerLimit = 123456;
    options.asciiCount = QStringLiteral("17");
    ASSERT_TRUE(save());

    const RuleTables saved = tables;
    const SpamOptions savedOptions = options;
    tables = RuleTables();
    options = SpamOptions();
    ASSERT_TRUE(load());
    EXPECT_EQ(tables, saved);
    EXPECT_EQ(options, savedOptions);
    EXPECT_EQ(tables.gridExcept.image(1), 7);
    EXPECT_EQ(tables.gridSubject.image(1), kDeleteMark);
    EXPECT_EQ(tables.gridSubject.image(2), kQuestionMark);
    // except.lst starts with 7 columns and 2 rows, and the hidden ImageNumber is written as column
    // 6 of row 1 with the value 7.
    EXPECT_EQ(home.read("except.lst").left(7), "7,2\r\ncw");
    EXPECT_TRUE(home.read("except.lst").contains("\r\n6,1,7\r\n")); // the hidden column is stored
}

TEST_F(SpamSettingsFilesTest, OlderWhiteListsAreWidenedToSevenColumns)
{
    struct Case
    {
        QByteArray file;
        QList<QByteArray> row;
        Mark image;
    };
    // Narrower white lists are padded to seven columns and wider ones cut, so cells past column 6
    // are lost. The image comes from column 6 and is 3 when that cell is empty, as in the case
    // where column 5 holds "img".
    const Case cases[] = {
        {"5,2\r\n0,1,Real name\r\n1,1,Equals\r\n2,1,Joe\r\n3,1,No\r\n4,1,9\r\n",
         {"Real name", "Equals", "Joe", "No", "9", "", ""}, 3},
        {"6,2\r\n0,1,Real name\r\n4,1,9\r\n5,1,img\r\n", {"Real name", "", "", "", "9", "img", ""}, 3},
        {"9,2\r\n0,1,Subject\r\n6,1,12\r\n7,1,dropped\r\n8,1,dropped\r\n", {"Subject", "", "", "", "", "", "12"}, 12},
        {"3,2\r\n0,1,Subject\r\n2,1,x\r\n", {"Subject", "", "x", "", "", "", ""}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        home.write("except.lst", c.file);
        ASSERT_TRUE(load());
        const RuleTable &table = tables.gridExcept;
        ASSERT_EQ(table.columnCount(), 7);
        QList<QByteArray> row;
        for (int column = 0; column < 7; ++column)
            row.append(table.cell(1, column));
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(table.image(1), c.image);
    }
}

TEST_F(SpamSettingsFilesTest, RuleTablesAreCutOrPaddedToSixColumnsWithImagesFromDel)
{
    // The 8-column subject file is cut to six columns; the 4-column sender file is padded so its
    // Hits column can be written; a header file with only one row still gets a placeholder.
    home.write("subj.lst", "8,3\r\n1,1,Contains\r\n4,1,Yes\r\n6,1,extra\r\n1,2,Equals\r\n4,2,No\r\n");
    home.write("from.lst", "4,2\r\n1,1,Real name\r\n3,1,Joe\r\n");
    home.write("header.lst", "6,1\r\n1,0,What\r\n");
    ASSERT_TRUE(load());
    EXPECT_EQ(tables.gridSubject.columnCount(), 6);
    EXPECT_EQ(tables.gridSubject.cell(1, 6), "");
    EXPECT_EQ(tables.gridSubject.image(1), kDeleteMark);
    EXPECT_EQ(tables.gridSubject.image(2), kQuestionMark);
    EXPECT_EQ(tables.gridFrom.columnCount(), 6);
    tables.gridFrom.setCell(1, SenderColumn::Hits, "4");
    EXPECT_EQ(tables.gridFrom.cell(1, SenderColumn::Hits), "4");
    // A file of headings alone still gets a (placeholder) rule row.
    EXPECT_EQ(tables.gridHeader.rowCount(), 2);
    EXPECT_TRUE(tables.gridHeader.holdsOnlyPlaceholder());
}

TEST_F(SpamSettingsFilesTest, ACorruptFileIsReportedAndEveryOtherFileIsStillLoaded)
{
    appendRule(tables.gridSubject, {"", "Contains", "subject", "No", "No", "0"});
    appendRule(tables.gridHeader, {"", "Contains", "header", "No", "No", "0"});
    appendRule(tables.gridFrom, {"", "Real name", "Equals", "sender", "No", "0"});
    appendRule(tables.gridExcept, {"Real name", "Equals", "friend", "No", "0", "", "3"});
    options.whiteListOnly = true;
    ASSERT_TRUE(save());
    const RuleTables onDisk = tables;

    struct Case
    {
        QString file;
        QByteArray bytes;
        RuleTableKind kind;
    };
    // An empty file, a lone CRLF, text with no numbers and a header claiming zero columns are all
    // reported as corrupt.
    const Case cases[] = {
        {"subj.lst", "", RuleTableKind::Subject},
        {"header.lst", "\r\n", RuleTableKind::Header},
        {"from.lst", "\r\ngarbage\r\n", RuleTableKind::Sender},
        {"except.lst", "0,5\r\n1,1,x\r\n", RuleTableKind::WhiteList},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QByteArray good = home.read(c.file);
        home.write(c.file, c.bytes);
        RuleTables inMemory;
        // Each table in memory gets a "memory" rule, so the test can tell that the failing file's
        // table is kept while the others are replaced from disk.
        for (RuleTableKind kind : RuleTables::kinds)
            appendRule(inMemory.table(kind), {"", "Contains", "memory", "No", "No", "0"});
        tables = inMemory;
        options = SpamOptions();
        EXPECT_FALSE(load());
        EXPECT_EQ(prompter.texts(), QStringList{"File contains no data or corrupt file " + path(c.file)});
        EXPECT_EQ(prompter.shown().value(0).kind, UserPrompter::Kind::Error);
        for (RuleTableKind kind : RuleTables::kinds) {
            const RuleTable &expected = kind == c.kind ? inMemory.table(kind) : onDisk.table(kind);
            EXPECT_EQ(tables.table(kind), expected) << int(kind);
        }
        EXPECT_TRUE(options.whiteListOnly) << "the options were read";
        // Put the good file back so that the next case fails on its own file only.
        home.write(c.file, good);
    }
}

TEST_F(SpamSettingsFilesTest, AFileThatCannotBeOpenedIsReported)
{
    // A folder in place of header.lst cannot be opened as a file, and the error names its path.
    ASSERT_TRUE(QDir(home.path()).mkdir("header.lst"));
    EXPECT_FALSE(load());
    EXPECT_EQ(prompter.texts(), QStringList{"Cannot open file " + path("header.lst")});
}

TEST_F(SpamSettingsFilesTest, AFileThatCannotBeWrittenIsSkippedSilently)
{
    // Saving returns false when header.lst is a folder, yet the other grid files and the ini are
    // still written; spellOn false is stored as QSpell=0.
    ASSERT_TRUE(QDir(home.path()).mkdir("header.lst"));
    appendRule(tables.gridSubject, {"", "Contains", "free", "No", "Yes", "0"});
    appendRule(tables.gridExcept, {"Real name", "Equals", "Joe", "No", "0", "", "3"});
    options.spellOn = false;
    EXPECT_FALSE(save());
    EXPECT_TRUE(QFileInfo(path("header.lst")).isDir());
    RuleTable subject(RuleTableKind::Subject);
    ASSERT_EQ(GridFile::read(path("subj.lst"), subject), GridFile::Status::Ok);
    EXPECT_EQ(subject.cell(1, SubjectColumn::Matches), "free");
    EXPECT_TRUE(home.read("except.lst").contains("2,1,Joe"));
    EXPECT_TRUE(home.read("tarnwell.ini").contains("QSpell=0"));
}
