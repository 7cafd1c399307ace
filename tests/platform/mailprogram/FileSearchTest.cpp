/*
 * Tests a file search that walks a directory tree, reports each file whose name matches in any
 * letter case through fileFound, reports each folder it enters through folderMet, and finishes
 * with ended carrying the match count. run() returns that same count after the walk, and the state
 * is Idle again afterwards. The fixture builds one large tree for the whole suite and shares it
 * through static pointers. The tests check a complete and duplicate-free walk that does not follow
 * a link back to the top, a stop requested from inside a signal handler, and a folder that cannot
 * be read.
 */
#include "platform/mailprogram/FileSearch.h"

#include "support/FileTree.h"
#include "support/PrintTo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <thread>
#include <unistd.h>

using namespace tarnwell;

namespace {

// 50,000 files made once for the suite.
class FileSearchTest : public ::testing::Test
{
protected:
    // Runs once before the suite's first test, so every test shares one tree of about 50,000 files
    // instead of building its own.
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        s_tree = new test::FileTree(test::FileTree::make(s_dir->path(), 100, 500));
    }
    // Deletes the tree before the QTemporaryDir that holds it. The QTemporaryDir removes its
    // folder when it is destroyed.
    static void TearDownTestSuite()
    {
        delete s_tree;
        delete s_dir;
    }

    static QTemporaryDir *s_dir;
    static test::FileTree *s_tree;
};

QTemporaryDir *FileSearchTest::s_dir = nullptr;
test::FileTree *FileSearchTest::s_tree = nullptr;

TEST_F(FileSearchTest, FindsEveryFileOfTheNameInAnyCaseWithoutFollowingTheLinkLoop)
{
    // The tree must be as large as asked for, and must hold exactly three matching files, or the
    // counts below would not show anything.
    ASSERT_GE(s_tree->files, 50000);
    ASSERT_EQ(s_tree->thunderbirds.size(), 3);
    FileSearch search;
    QStringList found;
    QStringList folders;
    // The handlers run during run(), so these lists are complete once run() has returned.
    QObject::connect(&search, &FileSearch::fileFound, [&](const QString &path) { found << path; });
    QObject::connect(&search, &FileSearch::folderMet, [&](const QString &folder) { folders << folder; });
    // Starts at -1 so that a missing ended signal shows up as -1 rather than as a count.
    int ended = -1;
    QObject::connect(&search, &FileSearch::ended, [&](int count) { ended = count; });

    EXPECT_EQ(search.run(s_tree->root, "Thunderbird"), 3);
    // The order of the walk is not fixed, so the results are sorted before they are compared.
    found.sort();
    EXPECT_EQ(found, s_tree->thunderbirds);
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(search.state(), FileSearch::State::Idle);
    // Each folder once, and nothing reached through the link back to the top.
    EXPECT_EQ(folders.size(), QSet<QString>(folders.begin(), folders.end()).size());
    for (const QString &folder : folders)
        EXPECT_FALSE(folder.contains("back-to-top")) << folder.toStdString();
}

TEST_F(FileSearchTest, AStopEndsTheWalkBeforeItsNextEntry)
{
    FileSearch search;
    int folders = 0;
    QObject::connect(&search, &FileSearch::folderMet, [&](const QString &) {
        // The stop is requested from within the fifth folderMet. The assertion below shows that
        // the walk enters no further folder after that.
        if (++folders == 5)
            search.requestStop();
    });
    search.run(s_tree->root, "thunderbird");
    EXPECT_EQ(folders, 5) << "no folder met after the stop";
    EXPECT_EQ(search.state(), FileSearch::State::Idle);
    // A stop while idle is no stop of the next search.
    search.requestStop();
    // A stop requested while the search is idle is dropped, so this run still finds all 3 files.
    // The lowercase name matching them also shows that the match ignores letter case.
    EXPECT_EQ(search.run(s_tree->root, "thunderbird"), 3);
}

TEST(FileSearch, AFolderThatCannotBeReadIsSkipped)
{
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // The two subtrees are identical at first, so any difference in the result comes only from the
    // permissions set on "locked" afterwards.
    for (const QString folder : {"open", "locked"}) {
        QDir(dir.path()).mkpath(folder + "/inner");
        QFile file(dir.path() + "/" + folder + "/inner/mutt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        QFile::setPermissions(dir.path() + "/" + folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                             QFile::ReadOther | QFile::ExeOther);
        QFile::setPermissions(dir.path() + "/" + folder + "/inner", QFile::ReadOwner | QFile::WriteOwner |
                                                                        QFile::ExeOwner | QFile::ReadOther |
                                                                        QFile::ExeOther);
    }
    // With no permissions at all, nobody but the superuser can enter or list "locked".
    QFile::setPermissions(dir.path() + "/locked", QFile::Permissions());

    // The superuser reads every folder: the walk then runs as nobody, for its
    // thread's file access only.
    QStringList found;
    // setfsuid and setfsgid change file access for the calling thread only. That is why the walk
    // runs in its own thread, and the test process keeps its own identity.
    std::thread walker([&] {
        if (geteuid() == 0) {
            setfsgid(65534);
            setfsuid(65534);
        }
        FileSearch search;
        QObject::connect(&search, &FileSearch::fileFound, [&](const QString &path) { found << path; });
        search.run(dir.path(), "mutt");
    });
    // found is written by the walker thread, so it may be read only after join.
    walker.join();
    EXPECT_EQ(found, QStringList{dir.path() + "/open/inner/mutt"});
    // Gives the owner access again so that the QTemporaryDir can delete "locked" and its contents.
    QFile::setPermissions(dir.path() + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
