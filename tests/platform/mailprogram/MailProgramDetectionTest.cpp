/*
 * Tests how the mail program is detected. The desktop's mailto default, read with xdg-mime or from
 * the mimeapps lists, names a desktop entry. That entry's Exec line, with its field codes removed,
 * becomes the setting. If there is no default, or the default has no usable entry, the first known
 * mail program found on PATH is used instead. FakeDesktop builds the programs, entries and
 * defaults in the temporary home. The last test also checks how entries are found in subfolders
 * and how Exec is read from malformed, binary, oversized or missing files.
 */
#include "platform/mailprogram/MailProgramDetection.h"
#include "platform/mailprogram/DesktopEntry.h"
#include "platform/mailprogram/MailProgramCommand.h"

#include "support/FakeDesktop.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"
#include "support/pop3/ScopedEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tarnwell;
using test::FakeDesktop;

namespace {

class MailProgramDetectionTest : public test::HomeTest
{
protected:
    // Built from home.path(), which is safe because the HomeTest base and its home are initialised
    // before this member.
    FakeDesktop desktop{home.path()};
};

TEST_F(MailProgramDetectionTest, TheMailtoDefaultGivesItsCommandLineWithoutFieldCodes)
{
    desktop.addProgram("fakemail");
    desktop.addProgram("thunderbird"); // on PATH, but not the desktop's choice
    desktop.addDesktopEntry("fake-mail.desktop", "fakemail --compose=%u %U");
    desktop.setMailtoDefault("fake-mail.desktop;");
    // The trailing ";" of the list entry is not part of the returned name.
    EXPECT_EQ(defaultMailtoHandler(), "fake-mail.desktop");
    // "%u" is cut from inside "--compose=", "%U" is dropped, and no trailing blank is left.
    EXPECT_EQ(detectMailProgram(), "fakemail --compose=");
}

TEST_F(MailProgramDetectionTest, AProgramPathWithSpacesStaysOneWord)
{
    const QString program = desktop.addProgram("my mail");
    // The entry quotes the program path because it contains a space.
    desktop.addDesktopEntry("mine.desktop", "\"" + QFile::encodeName(program) + "\" %u");
    desktop.setMailtoDefault("mine.desktop");
    // xdg-mime itself cannot tell such an entry's program exists; the lists can.
    const test::ScopedEnvironment path("PATH", QFile::encodeName(desktop.bin()));
    const QString detected = detectMailProgram();
    // The quotes are kept in the detected setting so that mailProgramCommand reads the path back
    // as one word.
    EXPECT_EQ(detected, '"' + program + '"');
    EXPECT_EQ(mailProgramCommand(detected), (MailProgramCommand{program, {}}));
}

TEST_F(MailProgramDetectionTest, WithoutADefaultTheFirstKnownProgramOnPathIsTaken)
{
    desktop.addProgram("mutt");
    const QString claws = desktop.addProgram("claws-mail");
    // mutt was added first, yet claws-mail is returned. "First" follows a fixed order of known
    // programs, not the order in which they were installed.
    EXPECT_EQ(detectMailProgram(), claws);
}

TEST_F(MailProgramDetectionTest, ADefaultWithoutAnEntryFallsBackToPath)
{
    const QString geary = desktop.addProgram("geary");
    desktop.setMailtoDefault("gone.desktop");
    // The default names an entry that does not exist, so detection falls back to PATH.
    EXPECT_EQ(detectMailProgram(), geary);
    // An entry without Exec counts as none.
    desktop.write(".local/share/applications/gone.desktop", "[Desktop Entry]\nName=Gone\n");
    EXPECT_EQ(detectMailProgram(), geary);
}

TEST_F(MailProgramDetectionTest, NothingAtAllGivesNothing)
{
    // The real PATH is searched, so an installed mail program would make "nothing" impossible to
    // observe.
    if (test::systemHasKnownMailProgram())
        GTEST_SKIP() << "a known mail program is installed on this machine";
    EXPECT_EQ(detectMailProgram(), "");
    desktop.setMailtoDefault("gone.desktop");
    // A default that points nowhere, with nothing on PATH, also gives an empty setting.
    EXPECT_EQ(detectMailProgram(), "");
}

TEST_F(MailProgramDetectionTest, WithoutXdgMimeTheMimeAppsListsAreRead)
{
    desktop.addDesktopEntry("kde4-kmail.desktop", "kmail -caption %c");
    desktop.setMailtoDefault("missing.desktop;kde4-kmail.desktop;");
    // Only the home's bin folder: no xdg-mime, and no system program either.
    const test::ScopedEnvironment path("PATH", QFile::encodeName(desktop.bin()));
    // The list is read in order: missing.desktop has no entry and is skipped, so the next name is
    // taken.
    EXPECT_EQ(defaultMailtoHandler(), "kde4-kmail.desktop");
    // %c is a field code too and is removed along with the space before it.
    EXPECT_EQ(detectMailProgram(), "kmail -caption");
}

TEST_F(MailProgramDetectionTest, DesktopEntriesAreFoundInSubfoldersAndReadDefensively)
{
    desktop.write(".local/share/applications/kde4/kmail.desktop",
                  "# comment\n[Other Group]\nExec=wrong\n[Desktop Entry]\nExec=kmail\\s--x \\\\y %u\nExec=second\n");
    // A dash in the entry name can stand for a subfolder, so "kde4-kmail.desktop" is found as
    // kde4/kmail.desktop.
    const QString path = findDesktopEntry("kde4-kmail.desktop");
    EXPECT_TRUE(path.endsWith("/applications/kde4/kmail.desktop")) << path.toStdString();
    // Only the [Desktop Entry] group counts, and the first Exec in it wins. "\s" becomes a space
    // and "\\" becomes one backslash, while %u is left for the caller to remove.
    EXPECT_EQ(desktopEntryExec(path), "kmail --x \\y %u");
    // A name that reaches outside the applications folders, or that lacks the .desktop suffix,
    // finds nothing.
    EXPECT_EQ(findDesktopEntry("../escape.desktop"), "");
    EXPECT_EQ(findDesktopEntry("not-a-desktop-file"), "");

    // The length 20 is passed so that the embedded NUL bytes are part of the file.
    desktop.write("binary.desktop", QByteArray("\0\xff\xfe[Desktop Entry\n=\n\0", 20));
    EXPECT_FALSE(desktopEntryExec(desktop.home() + "/binary.desktop"));
    QFile huge(desktop.home() + "/huge.desktop");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("[Desktop Entry]\nExec=huge\n");
    // resize makes the file 64 MiB without writing data. Although the file starts with a valid
    // group and Exec line, its size alone makes the read fail.
    ASSERT_TRUE(huge.resize(64 << 20)); // sparse: nothing is written
    huge.close();
    EXPECT_FALSE(desktopEntryExec(huge.fileName()));
    EXPECT_FALSE(desktopEntryExec(desktop.home() + "/missing.desktop"));
}

} // namespace
