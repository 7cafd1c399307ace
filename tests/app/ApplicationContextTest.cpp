/*
 * Builds ApplicationContext over a temporary data folder, its settings store and a recording
 * prompter. It checks what construction and start() do. start() reads the start-up settings or
 * their defaults, prepares the data folder, and loads the account and rule files, while automatic
 * checking stays idle. The mailbox list is read at construction, before start() is called. The
 * last test turns the event loop while rule files change on disk, checking reload notices and how
 * a corrupt file is handled.
 */
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"

#include "app/ApplicationContext.h"
#include "classify/rules/GridFile.h"
#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTableEdits.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

class ApplicationContextTest : public HomeTest
{
protected:
    DataFolder folder = home.folder();
    std::unique_ptr<SettingsStore> store = home.settings();
    RecordingPrompter prompter;
};

TEST_F(ApplicationContextTest, StartReadsTheStartSettings)
{
    store->setFlag(QStringLiteral("General"), QStringLiteral("SysTray"), true);
    store->setFlag(QStringLiteral("General"), QStringLiteral("Automatic"), true);
    store->setInteger(QStringLiteral("General"), QStringLiteral("Minutes"), 25);
    store->setInteger(QStringLiteral("General"), QStringLiteral("RAS"), 2);
    // Server/Which selects the current mailbox, 7 here.
    store->setInteger(QStringLiteral("Server"), QStringLiteral("Which"), 7);

    ApplicationContext context(folder, *store, prompter);
    context.start();

    EXPECT_TRUE(context.general().sysTrayAtStart());
    EXPECT_TRUE(context.general().automaticAtStart());
    EXPECT_EQ(context.schedule().automaticChecking().minutesToNextCheck(), 25);
    EXPECT_EQ(context.mail().checkRun().currentMailbox(), 7);
    EXPECT_EQ(context.general().dialUpAtStart(), 2);
    EXPECT_FALSE(context.mail().serverOperation().isBusy());
    EXPECT_FALSE(context.schedule().automaticChecking().isUnattendedCheck());
    // The automatic check ticks once a minute, at 60000 ms.
    EXPECT_EQ(context.schedule().automaticChecking().tickInterval(), 60000);
    EXPECT_EQ(context.schedule().splashTick().interval(), 1500);
    EXPECT_FALSE(context.schedule().automaticChecking().isTicking()) << "the window's captions start it";
}

TEST_F(ApplicationContextTest, AnEmptyStoreGivesTheDefaults)
{
    ApplicationContext context(folder, *store, prompter);
    context.start();

    EXPECT_FALSE(context.general().sysTrayAtStart());
    EXPECT_FALSE(context.general().automaticAtStart());
    // With no Minutes value, the next check comes in 10 minutes, and mailbox 1 is current.
    EXPECT_EQ(context.schedule().automaticChecking().minutesToNextCheck(), 10);
    EXPECT_EQ(context.mail().checkRun().currentMailbox(), 1);
    EXPECT_EQ(context.general().dialUpAtStart(), 0);
    // An empty store raises no prompt at all.
    EXPECT_THAT(prompter.texts(), ::testing::IsEmpty());
}

TEST_F(ApplicationContextTest, StartPreparesTheDataFolderAndLeavesTheCurrentFolderAlone)
{
    // start() is expected to remove this leftover msg_ file.
    home.write(QStringLiteral("msg_3.eml"), "left over");
    home.write(QStringLiteral("known.lst"), "spammer@example.com\r\nexample.net\r\n");
    const QString current = QDir::currentPath();

    ApplicationContext context(folder, *store, prompter);
    context.start();

    const QString directory = context.mail().client().messageDirectory();
    // The message folder path carries a trailing separator and resolves to the home folder.
    EXPECT_TRUE(directory.endsWith(QDir::separator()));
    EXPECT_EQ(QDir(directory).canonicalPath(), QDir(home.path()).canonicalPath());
    EXPECT_EQ(QDir::currentPath(), current) << "the process's current folder is no business of ours";
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("msg_3.eml"))));
    // The two lines of known.lst give two known entries.
    EXPECT_EQ(context.rules().knownList().size(), 2);
    EXPECT_EQ(context.rules().optionsFile(), folder.file(QStringLiteral("tarnwell.ini")));
    // The first account load writes the password-format marker.
    EXPECT_EQ(store->text(QStringLiteral("Server"), QStringLiteral("Version161")), QStringLiteral("161"));
}

TEST_F(ApplicationContextTest, ALogNamedWithoutAFolderIsWrittenInTheDataFolder)
{
    // The log setting is a bare file name with no folder.
    store->setText(QStringLiteral("General"), QStringLiteral("Logfile"), QStringLiteral("activity.txt"));
    ApplicationContext context(folder, *store, prompter);
    context.start();

    context.general().activityLog().writeCheckLine(2, QStringLiteral("joe"), QStringLiteral("pop.example.com"));

    // The log lands in the data folder, not in the process's current folder.
    EXPECT_TRUE(home.read(QStringLiteral("activity.txt")).startsWith("MAIL CHECK 2 msg(s) for \"joe\""));
}

TEST_F(ApplicationContextTest, TheMailboxListIsReadAtCreation)
{
    store->setText(QStringLiteral("Server"), QStringLiteral("Server4"), QStringLiteral("pop.example.com"));
    store->setText(QStringLiteral("Server"), QStringLiteral("Mailbox4"), QStringLiteral("joe"));

    ApplicationContext context(folder, *store, prompter);

    // Mailbox 4 is the only configured one, and the context reports it without start() being
    // called.
    EXPECT_EQ(context.mail().mailboxes().FirstMailboxChecked(), 4);
}

// Turns the event loop until done() holds, for at most ten seconds.
template <typename Done>
bool eventually(Done done)
{
    // Polling every 20 ms lets queued events such as file-watcher signals be delivered. The last
    // done() call reports the state even when the deadline ended the loop.
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(20);
    return done();
}

TEST_F(ApplicationContextTest, RuleFilesChangedOnDiskWhileIdleAreReloaded)
{
    ApplicationContext context(folder, *store, prompter);
    context.start();
    // Loading and setNotice come before watch(), so the first change is reported through the
    // notice.
    ASSERT_TRUE(context.rules().load());
    QStringList notices;
    context.rules().setNotice([&](const QString &text) { notices.append(text); });
    context.rules().watch();

    // Replaced by a rename, as editors and tarnwell-cli write it.
    RuleTable subject(RuleTableKind::Subject);
    appendRule(subject, {"", "Contains", "lottery", "No", "Yes", "0"});
    ASSERT_TRUE(GridFile::write(folder.file(QStringLiteral("subj.lst")), subject));
    // The test waits for the watcher's notice instead of sleeping for a fixed time.
    ASSERT_TRUE(eventually([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(notices.takeFirst(), QStringLiteral("subj.lst was changed outside Tarnwell and has been reloaded."));
    // The reloaded subject table holds the newly written rule.
    EXPECT_EQ(context.rules().ruleTables().gridSubject.cell(1, SubjectColumn::Matches), "lottery");

    // Written in place.
    home.write(QStringLiteral("known.lst"), "spam.example\r\n");
    // Waiting for the first write before making the second lets each reload be seen.
    ASSERT_TRUE(eventually([&] { return context.rules().knownList().size() == 1; }));
    home.write(QStringLiteral("known.lst"), "spam.example\r\nmore.example\r\n");
    EXPECT_TRUE(eventually([&] { return context.rules().knownList().size() == 2; }));

    // Written over with garbage: reported, the rules kept, deleting refused.
    notices.clear();
    // A blank first line followed by garbage cannot be read as rules.
    home.write(QStringLiteral("subj.lst"), "\r\ngarbage\r\n");
    ASSERT_TRUE(eventually([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(notices.first(), "File contains no data or corrupt file " + folder.file(QStringLiteral("subj.lst")));
    EXPECT_EQ(context.rules().ruleTables().gridSubject.cell(1, SubjectColumn::Matches), "lottery");
    // A non-empty refusal means deleting is blocked while the file is bad.
    EXPECT_FALSE(context.rules().files().deletionRefusal().isEmpty());
    EXPECT_THAT(prompter.texts(), ::testing::IsEmpty()) << "no message box for a change behind the window";
}

} // namespace

} // namespace tarnwell::test
