/*
 * Tests how DataFolder picks its folder, either from an explicit path or, with no argument, from
 * the environment that test::TempHome arranges. It also tests that prepare() creates the folder
 * and seeds files from a shipped folder, that file() builds native paths, that isolated settings
 * are stored inside the folder, and that takeHomeOption strips the option out of an argument list.
 */
#include "platform/DataFolder.h"

#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarnwell;

TEST(DataFolder, HomeOptionBeatsEnvironment)
{
    test::TempHome home;
    QTemporaryDir other;
    // With TempHome in place, locate() with no argument lands on the home folder and counts as
    // isolated, while an explicit path given to locate() overrides it.
    EXPECT_EQ(DataFolder::locate().path(), QDir(home.path()).absolutePath());
    EXPECT_TRUE(DataFolder::locate().isIsolated());
    EXPECT_EQ(DataFolder::locate(other.path()).path(), QDir(other.path()).absolutePath());
}

TEST(DataFolder, IsolatedSettingsLieInsideTheFolder)
{
    test::TempHome home;
    auto store = DataFolder::locate().openSettings();
    store->setText("General", "Logfile", "x");
    ASSERT_TRUE(store->sync());
    // The settings store's location lies under the data folder, so an isolated run leaves no
    // settings elsewhere.
    EXPECT_TRUE(store->location().startsWith(DataFolder::locate().path()));
}

TEST(DataFolder, PrepareCreatesTheFolder)
{
    QTemporaryDir base;
    // None of a/b/tarnwell exists yet, so prepare() has to create the parent folders as well.
    const QString inner = base.filePath("a/b/tarnwell");
    const DataFolder folder = DataFolder::locate(inner);
    ASSERT_TRUE(folder.prepare());
    EXPECT_TRUE(QDir(inner).exists());
    // file() joins the absolute folder path and the name with native separators.
    EXPECT_EQ(folder.file("known.lst"), QDir::toNativeSeparators(QDir(inner).absolutePath()) + QDir::separator() + "known.lst");
}

TEST(DataFolder, ANewFolderGetsTheShippedFilesItLacksAndKeepsItsOwn)
{
    QTemporaryDir shipped;
    QTemporaryDir base;
    auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(shipped.filePath("README.txt"), "shipped note");
    write(shipped.filePath("harptune.wav"), "RIFF");
    // A README already in the folder must survive the copy, while the shipped harptune.wav is
    // missing there and must be added.
    write(base.filePath("README.txt"), "my own note");

    const DataFolder folder = DataFolder::locate(base.path());
    ASSERT_TRUE(folder.prepare(shipped.path()));
    QFile readme(folder.file("README.txt"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    EXPECT_EQ(readme.readAll(), "my own note");
    QFile sound(folder.file("harptune.wav"));
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    EXPECT_EQ(sound.readAll(), "RIFF");
    // Masking both read bits must leave nothing, which means neither group nor others can read the
    // copied file.
    EXPECT_EQ(sound.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // The build tree has no share/tarnwell beside its programs: the resources serve.
    EXPECT_EQ(DataFolder::shippedFiles(), QStringLiteral(":/seed"));
}

TEST(DataFolder, TakesHomeOptionFromArguments)
{
    // Both the "--home value" and "--home=value" forms are removed together with their value, and
    // the remaining arguments keep their order.
    QStringList args{"tarnwell-cli", "--home", "/tmp/x", "config", "get", "FormTop"};
    EXPECT_EQ(DataFolder::takeHomeOption(args), "/tmp/x");
    EXPECT_EQ(args, (QStringList{"tarnwell-cli", "config", "get", "FormTop"}));
    QStringList args2{"tarnwell", "--home=/tmp/y"};
    EXPECT_EQ(DataFolder::takeHomeOption(args2), "/tmp/y");
    EXPECT_EQ(args2, QStringList{"tarnwell"});
}
