/*
 * Checks that the data folder, each file the program writes into it, atomically saved files and
 * the user's settings folder end up readable by the user alone: folders 0700 and files 0600. The
 * fixture sets the process umask to 022 for each test and puts the previous mask back afterwards.
 * Under that mask new files would otherwise be readable by everyone, so any private mode seen
 * comes from the code under test. Each test works under its own QTemporaryDir and reads modes
 * through fileMode.
 */
#include "support/FileMode.h"
#include "support/RecordingPrompter.h"
#include "support/pop3/ScopedEnvironment.h"

#include "app/ApplicationContext.h"
#include "classify/rules/DataFile.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace tarnwell::test {

namespace {

// The usual umask, under which files are made readable by everyone unless Tarnwell
// says otherwise.
class PrivateFilesTest : public ::testing::Test
{
protected:
    // ::umask returns the mask it replaces, which is kept so the destructor can restore it;
    // without that, later tests in the same process would keep running under 022.
    PrivateFilesTest() : m_umask(::umask(022)) {}
    ~PrivateFilesTest() override { ::umask(m_umask); }

    // Every file directly in the folder, with its mode.
    static std::map<QString, mode_t> fileModes(const QString &folder)
    {
        // Keyed by file name, so a failing expectation in the loop below can say which file had
        // the wrong mode; subfolders are not listed, so nested files are not checked.
        std::map<QString, mode_t> modes;
        for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
            modes[entry.fileName()] = fileMode(entry.filePath());
        return modes;
    }

    QTemporaryDir base;

private:
    mode_t m_umask;
};

TEST_F(PrivateFilesTest, AFreshDataFolderAndEveryFileWrittenIntoItAreTheUsersAlone)
{
    const QString path = base.filePath(QStringLiteral("data"));
    const DataFolder folder = DataFolder::locate(path);
    ASSERT_TRUE(folder.prepare());
    auto store = folder.openSettings();
    RecordingPrompter prompter;
    {
        // Scoped so the context is destroyed before the settings are synced and the modes are
        // read.
        ApplicationContext context(folder, *store, prompter);
        context.start();
        context.rules().load();
        context.rules().save();
    }
    // Setting a value and syncing makes the store write its file into the folder, so the settings
    // file is among the files whose modes are checked.
    store->setText(QStringLiteral("General"), QStringLiteral("Minutes"), QStringLiteral("5"));
    ASSERT_TRUE(store->sync());

    EXPECT_EQ(fileMode(path), 0700u);
    const auto modes = fileModes(path);
    // Rule files, options, blacklist and settings together make at least six files; fewer would
    // mean the loop proves too little.
    ASSERT_GE(modes.size(), 6u) << "rule files, options, blacklist and settings";
    for (const auto &[name, mode] : modes)
        EXPECT_EQ(mode, 0600u) << name.toStdString();
}

TEST_F(PrivateFilesTest, AnOpenDataFolderIsClosedAtStartWithoutTouchingWhatLiesBeyond)
{
    const QString path = base.filePath(QStringLiteral("data"));
    // The folder is built open on purpose: 0755 for the folder and 0644 for two top-level files, a
    // file in a subfolder and a file in another temporary folder.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/sub")));
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("outside.txt"));
    for (const QString &file : {path + QStringLiteral("/from.lst"), path + QStringLiteral("/logfile.txt"),
                                path + QStringLiteral("/sub/notes.txt"), outside}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        ::chmod(QFile::encodeName(file).constData(), 0644);
    }
    ::chmod(QFile::encodeName(path).constData(), 0755);
    // The link sits inside the data folder but points to the outside file; prepare must not change
    // the mode of what the link points to.
    ASSERT_TRUE(QFile::link(outside, path + QStringLiteral("/link.txt")));

    ASSERT_TRUE(DataFolder::locate(path).prepare());

    EXPECT_EQ(fileMode(path), 0700u);
    EXPECT_EQ(fileMode(path + QStringLiteral("/from.lst")), 0600u);
    EXPECT_EQ(fileMode(path + QStringLiteral("/logfile.txt")), 0600u);
    EXPECT_EQ(fileMode(outside), 0644u) << "a link is not followed out of the folder";
    EXPECT_EQ(fileMode(path + QStringLiteral("/sub/notes.txt")), 0644u) << "only what Tarnwell writes is changed";
}

TEST_F(PrivateFilesTest, AnAtomicSaveLeavesAPrivateFileNewOrReplaced)
{
    const QString fresh = base.filePath(QStringLiteral("subject.lst"));
    // Covers a file created fresh, then one replaced after its mode was opened to 0644; the
    // replacement must not keep the old mode.
    ASSERT_TRUE(DataFile::writeAtomically(fresh, "rows"));
    EXPECT_EQ(fileMode(fresh), 0600u);

    const QString old = base.filePath(QStringLiteral("from.lst"));
    ASSERT_TRUE(DataFile::writeAtomically(old, "old"));
    ::chmod(QFile::encodeName(old).constData(), 0644);
    ASSERT_TRUE(DataFile::writeAtomically(old, "new"));
    EXPECT_EQ(fileMode(old), 0600u);
}

TEST_F(PrivateFilesTest, TheUsersSettingsFolderIsClosed)
{
    QTemporaryDir config;
    // Points the user configuration root at a temporary folder for this test, so openUserStore
    // creates its folders and file there and not in the real home.
    ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path().toUtf8());
    {
        auto store = SettingsStore::openUserStore();
        store->setText(QStringLiteral("General"), QStringLiteral("Minutes"), QStringLiteral("5"));
        EXPECT_TRUE(store->sync());
        EXPECT_EQ(fileMode(store->location()), 0600u);
    }
    // Both folder levels the store created under the configuration root are checked, not only the
    // innermost one.
    EXPECT_EQ(fileMode(config.filePath(QStringLiteral("Velmora Corporation"))), 0700u);
    EXPECT_EQ(fileMode(config.filePath(QStringLiteral("Velmora Corporation/Tarnwell"))), 0700u);
}

} // namespace

} // namespace tarnwell::test
