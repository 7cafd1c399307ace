/*
 * Tests privateRuntimeFolder, which returns XDG_RUNTIME_DIR when that folder passes
 * isPrivateFolder. Otherwise it falls back to a folder named after the effective user id under
 * TMPDIR, creating it or closing it to mode 0700. It returns an empty string when the fallback
 * path is a symlink or belongs to another user. Each test sets or unsets XDG_RUNTIME_DIR with
 * ScopedEnvironment and checks the result path and its mode.
 */
#include "platform/RuntimeFolder.h"

#include "support/FileMode.h"
#include "support/pop3/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tarnwell::test {

namespace {

// A temporary folder of its own stands in for the system's, so the fallback folder
// made by the code under test goes away with the test.
class RuntimeFolderTest : public ::testing::Test
{
protected:
    QTemporaryDir temp;
    // Declared after temp, so temp already exists when its path is read; TMPDIR then points inside
    // it.
    ScopedEnvironment tmpdir{"TMPDIR", temp.path().toUtf8()};
    QTemporaryDir runtime; // made 0700 by QTemporaryDir
    // The path the fallback folder is expected to take, derived from TMPDIR and the effective user
    // id.
    const QString fallback = temp.path() + QStringLiteral("/tarnwell-") + QString::number(::geteuid());
};

TEST_F(RuntimeFolderTest, APrivateXdgRuntimeDirIsUsed)
{
    ScopedEnvironment xdg("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    ASSERT_EQ(fileMode(runtime.path()), 0700u);
    EXPECT_EQ(privateRuntimeFolder(), runtime.path());
    // When the XDG folder is used, no fallback folder is created.
    EXPECT_FALSE(QFile::exists(fallback));
}

TEST_F(RuntimeFolderTest, WithoutXdgRuntimeDirAFolderOfTheUsersOwnIsMadeClosed)
{
    auto xdg = ScopedEnvironment::unset("XDG_RUNTIME_DIR");
    EXPECT_EQ(privateRuntimeFolder(), fallback);
    EXPECT_EQ(fileMode(fallback), 0700u);
    EXPECT_TRUE(isPrivateFolder(fallback));
}

TEST_F(RuntimeFolderTest, AnXdgRuntimeDirOthersMayEnterIsPassedOver)
{
    // The owner keeps 0700, but others also get read, write and search, which is mode 0707.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                              | QFile::WriteOther | QFile::ExeOther);
    ScopedEnvironment xdg("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    EXPECT_FALSE(isPrivateFolder(runtime.path()));
    EXPECT_EQ(privateRuntimeFolder(), fallback);
}

TEST_F(RuntimeFolderTest, AnOpenedUpFolderOfOursIsClosedAgain)
{
    auto xdg = ScopedEnvironment::unset("XDG_RUNTIME_DIR");
    ASSERT_TRUE(QDir().mkpath(fallback));
    ::chmod(QFile::encodeName(fallback).constData(), 0777);
    EXPECT_EQ(privateRuntimeFolder(), fallback);
    EXPECT_EQ(fileMode(fallback), 0700u);
}

TEST_F(RuntimeFolderTest, ALinkInPlaceOfTheFolderIsNotFollowed)
{
    auto xdg = ScopedEnvironment::unset("XDG_RUNTIME_DIR");
    // The symlink points at a private 0700 folder, but the link itself is not accepted, and no
    // other folder is offered in its place.
    ASSERT_TRUE(QFile::link(runtime.path(), fallback));
    EXPECT_FALSE(isPrivateFolder(fallback));
    EXPECT_TRUE(privateRuntimeFolder().isEmpty());
}

TEST_F(RuntimeFolderTest, AFolderOfAnotherUserIsNeverUsed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    auto xdg = ScopedEnvironment::unset("XDG_RUNTIME_DIR");
    ASSERT_TRUE(QDir().mkpath(fallback));
    ::chmod(QFile::encodeName(fallback).constData(), 0700);
    // Gives the fallback folder to a uid and gid other than the caller's, which only root may do.
    ASSERT_EQ(::chown(QFile::encodeName(fallback).constData(), 65534, 65534), 0);
    EXPECT_TRUE(privateRuntimeFolder().isEmpty());

    // Pointing XDG_RUNTIME_DIR at the other user's folder does not help: it is rejected, and the
    // fallback is that same folder.
    ScopedEnvironment xdgOfAnother("XDG_RUNTIME_DIR", fallback.toUtf8());
    EXPECT_TRUE(privateRuntimeFolder().isEmpty());
}

} // namespace

} // namespace tarnwell::test
