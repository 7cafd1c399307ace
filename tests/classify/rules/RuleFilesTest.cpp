/*
 * Tests RuleFiles, which loads the four rule tables, the options file and the known list from a
 * data folder and saves them back after a check. SetUp writes a full set with Savesettings plus a
 * one-line known.lst. load reads the known list, then the rest. countAHitInEveryTable changes hit
 * counts and an option as a check would. The tests follow a file that is corrupt, cannot be
 * opened, or is changed, created or deleted on disk between load and save. A rejected file keeps
 * deleting refused and is left unwritten, and a file changed outside is reloaded rather than
 * overwritten.
 */
#include "classify/rules/GridFile.h"
#include "classify/rules/KnownList.h"
#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleFiles.h"
#include "classify/rules/RuleTableEdits.h"
#include "classify/rules/SpamOptionsFile.h"
#include "classify/rules/SpamSettingsFiles.h"

#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

// Holds no rule data, so the reader rejects it, and the tests check that saves leave these exact
// bytes.
const QByteArray kCorrupt = "\r\ngarbage\r\n";

class RuleFilesTest : public test::HomeTest
{
protected:
    // Rule files as the user has them: a rule in each table, a friend on the white list.
    void SetUp() override
    {
        RuleTables onDisk;
        appendRule(onDisk.gridSubject, {"", "Contains", "free", "No", "Yes", "0"});
        appendRule(onDisk.gridHeader, {"", "Contains", "X-Spam: yes", "No", "Yes", "0"});
        appendRule(onDisk.gridFrom, {"", "Domain name", "Equals", "spam.example", "Yes", "0"});
        appendRule(onDisk.gridExcept, {"E-mail address", "Equals", "friend@example.com", "No", "0", "", "5"});
        SpamOptions onDiskOptions;
        onDiskOptions.spellOn = false;
        // spellOn is saved off so a test can tell whether the options file was read.
        ASSERT_TRUE(Savesettings(onDisk, onDiskOptions, folder));
        home.write("known.lst", "spammer@bad.example\r\n");
    }

    // What a check does to the working copy: every rule row is hit once.
    void countAHitInEveryTable()
    {
        for (RuleTableKind kind : RuleTables::kinds) {
            RuleTable &table = tables.table(kind);
            // The white list keeps hits in its own column, so the column is chosen per kind.
            const int column = kind == RuleTableKind::WhiteList ? int(WhiteListColumn::Hits) : int(SubjectColumn::Hits);
            table.setCell(1, column, "1");
        }
        // unknownCount changes too, so the options file also has something new to save.
        options.unknownCount = QStringLiteral("4");
    }

    // As the program starts: the blacklist, then the tables and options.
    QStringList load()
    {
        EXPECT_TRUE(files.loadKnownList());
        return files.load();
    }

    RuleTable fromFile(const QString &name, RuleTableKind kind)
    {
        RuleTable table(kind);
        EXPECT_EQ(GridFile::read(home.file(name), table), GridFile::Status::Ok) << name.toStdString();
        normalizeLoadedTable(table);
        return table;
    }

    DataFolder folder = home.folder();
    RuleTables tables;
    SpamOptions options;
    KnownList known;
    // files is declared last, after the tables, options, known list and folder it is given, so
    // those exist when it is built.
    RuleFiles files{tables, options, known, folder};
};

TEST_F(RuleFilesTest, ACorruptSenderFileStillLetsTheWhiteListLoadAndIsNeverSavedOver)
{
    home.write("from.lst", kCorrupt);

    // The rejection names the file by its full path in the folder.
    const QString rejection = "File contains no data or corrupt file " + folder.file("from.lst");
    EXPECT_EQ(load(), QStringList{rejection});

    EXPECT_EQ(tables.gridExcept.cell(1, WhiteListColumn::Matches), "friend@example.com");
    EXPECT_EQ(tables.gridSubject.cell(1, SubjectColumn::Matches), "free");
    EXPECT_EQ(tables.gridHeader.cell(1, HeaderColumn::Matches), "X-Spam: yes");
    EXPECT_FALSE(options.spellOn) << "the options after the corrupt file are read too";
    // The rejected table keeps only its placeholder row, not the file's content.
    EXPECT_TRUE(tables.gridFrom.holdsOnlyPlaceholder());
    EXPECT_TRUE(files.anyRejected());
    EXPECT_TRUE(files.deletionRefusal().startsWith("Deleting is refused while the rules are incomplete: " + rejection))
        << files.deletionRefusal().toStdString();

    countAHitInEveryTable();
    // allWritten is true although from.lst was skipped, and nothing was reloaded.
    const RuleFiles::SaveResult saved = files.save();
    EXPECT_TRUE(saved.allWritten);
    EXPECT_TRUE(saved.reloaded.isEmpty());
    EXPECT_EQ(home.read("from.lst"), kCorrupt) << "the corrupt file was saved over";
    EXPECT_EQ(fromFile("except.lst", RuleTableKind::WhiteList).cell(1, WhiteListColumn::Hits), "1");
    EXPECT_TRUE(files.anyRejected()) << "saving does not make the file good";

    // Mended on disk: loaded, and deleting is allowed again.
    RuleTable mended(RuleTableKind::Sender);
    appendRule(mended, {"", "Real name", "Equals", "Spammy", "Yes", "0"});
    // A good file written from outside is picked up by reloadChanged, which loads it and clears
    // the refusal.
    ASSERT_TRUE(GridFile::write(folder.file("from.lst"), mended));
    const QList<RuleFiles::Change> changes = files.reloadChanged();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).file, RuleFiles::File::Sender);
    EXPECT_EQ(tables.gridFrom.cell(1, SenderColumn::Matches), "Spammy");
    EXPECT_FALSE(files.anyRejected());
    EXPECT_TRUE(files.deletionRefusal().isEmpty());
}

TEST_F(RuleFilesTest, AFileThatCannotBeOpenedIsRejectedAndLeftAlone)
{
    QFile::remove(folder.file("tarnwell.ini"));
    // A folder under the options file's name makes opening it fail.
    ASSERT_TRUE(QDir(home.path()).mkdir("tarnwell.ini"));
    EXPECT_EQ(load(), QStringList{"Cannot open file " + folder.file("tarnwell.ini")});
    EXPECT_EQ(tables.gridExcept.cell(1, WhiteListColumn::Matches), "friend@example.com");
    countAHitInEveryTable();
    files.save();
    // Save leaves the folder in place and still writes the rule files.
    EXPECT_TRUE(QFileInfo(folder.file("tarnwell.ini")).isDir());
    EXPECT_EQ(fromFile("subj.lst", RuleTableKind::Subject).cell(1, SubjectColumn::Hits), "1");
}

TEST_F(RuleFilesTest, AFileChangedOnDiskSinceItWasLoadedIsReloadedInsteadOfOverwritten)
{
    struct Case
    {
        QString name;
        RuleFiles::File file;
        RuleTableKind kind; // for the rule files
    };
    const Case cases[] = {
        {"subj.lst", RuleFiles::File::Subject, RuleTableKind::Subject},
        {"header.lst", RuleFiles::File::Header, RuleTableKind::Header},
        {"from.lst", RuleFiles::File::Sender, RuleTableKind::Sender},
        {"except.lst", RuleFiles::File::WhiteList, RuleTableKind::WhiteList},
        {"tarnwell.ini", RuleFiles::File::Options, RuleTableKind::Subject},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // SetUp runs again per case to restore the files on disk, and load() then refills the
        // fixture's tables and options.
        SetUp();
        ASSERT_TRUE(load().isEmpty());
        countAHitInEveryTable();

        // Edited behind the program's back in the middle of a check.
        QByteArray edited;
        if (c.file == RuleFiles::File::Options) {
            // An options file with only two entries; after the reload, the check's unknownCount of
            // 4 gives way to 9.
            edited = "[WhiteList]\r\nQOnly=1\r\n[Known]\r\nNum=9\r\n";
        } else {
            RuleTable table = fromFile(c.name, c.kind);
            appendRule(table, table.kind() == RuleTableKind::WhiteList
                                  ? QList<QByteArray>{"Real name", "Contains", "Added by hand", "No", "0", "", "3"}
                                  : QList<QByteArray>{"", "Contains", "Added by hand", "No", "Yes", "0"});
            edited = GridFile::serialize(table);
        }
        home.write(c.name, edited);

        const RuleFiles::SaveResult saved = files.save();

        EXPECT_EQ(home.read(c.name), edited) << "the edit was overwritten";
        ASSERT_EQ(saved.reloaded.size(), 1);
        EXPECT_EQ(saved.reloaded.at(0).file, c.file);
        EXPECT_TRUE(saved.reloaded.at(0).note.startsWith(c.name + " was changed outside Tarnwell and has been reloaded; "
                                                                  "this check's "))
            << saved.reloaded.at(0).note.toStdString();
        if (c.file == RuleFiles::File::Options) {
            EXPECT_TRUE(options.whiteListOnly);
            EXPECT_EQ(options.unknownCount, "9");
        } else {
            const RuleTable &table = tables.table(c.kind);
            EXPECT_TRUE(GridFile::serialize(table).contains("Added by hand"));
            EXPECT_EQ(home.read(c.name), GridFile::serialize(table)) << "memory holds what the file holds";
        }
        // The other files took this check's counts.
        const QString other = c.file == RuleFiles::File::Subject ? QStringLiteral("except.lst") : QStringLiteral("subj.lst");
        const RuleTable written = fromFile(other, other == "subj.lst" ? RuleTableKind::Subject : RuleTableKind::WhiteList);
        EXPECT_EQ(written.cell(1, other == "subj.lst" ? int(SubjectColumn::Hits) : int(WhiteListColumn::Hits)), "1");

        // The next save writes the reloaded file like any other.
        EXPECT_TRUE(files.save().reloaded.isEmpty());
    }
}

TEST_F(RuleFilesTest, OwnSavesAreNoChangeButEditsCreationsAndDeletionsAre)
{
    ASSERT_TRUE(load().isEmpty());
    countAHitInEveryTable();
    ASSERT_TRUE(files.save().reloaded.isEmpty());
    EXPECT_TRUE(files.reloadChanged().isEmpty()) << "its own save counted as a change";

    home.write("known.lst", "a.example\r\nb.example\r\n");
    // A changed known list and a deleted header file are both reported, header first, then known
    // list.
    QFile::remove(folder.file("header.lst"));
    const QList<RuleFiles::Change> changes = files.reloadChanged();
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(0).file, RuleFiles::File::Header);
    EXPECT_EQ(changes.at(0).note, "header.lst was changed outside Tarnwell and has been reloaded.");
    EXPECT_EQ(changes.at(1).file, RuleFiles::File::Known);
    // A deleted rule file leaves its table with only the placeholder.
    EXPECT_TRUE(tables.gridHeader.holdsOnlyPlaceholder());
    EXPECT_EQ(known.size(), 2);
    EXPECT_TRUE(known.isInKnownList("x@b.example"));

    // A rule file written over with garbage while the program runs.
    home.write("except.lst", kCorrupt);
    const QList<RuleFiles::Change> corrupt = files.reloadChanged();
    ASSERT_EQ(corrupt.size(), 1);
    EXPECT_EQ(corrupt.at(0).note, "File contains no data or corrupt file " + folder.file("except.lst"));
    EXPECT_EQ(tables.gridExcept.cell(1, WhiteListColumn::Matches), "friend@example.com") << "the last good copy stays";
    EXPECT_TRUE(files.anyRejected());
    files.save();
    // Save leaves the corrupt except.lst as it is while it stays rejected.
    EXPECT_EQ(home.read("except.lst"), kCorrupt);
}

} // namespace
