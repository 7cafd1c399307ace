#include "support/RecordingPrompter.h"
#include "support/TempHome.h"

#include "app/ApplicationContext.h"
#include "classify/rules/GridFile.h"
#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTableEdits.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QDeadlineTimer>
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

TEST_F(ApplicationContextTest, FormCreateReadsTheStartSettings)
{
    store->setFlag(QStringLiteral("General"), QStringLiteral("SysTray"), true);
    store->setFlag(QStringLiteral("General"), QStringLiteral("Automatic"), true);
    store->setInteger(QStringLiteral("General"), QStringLiteral("Minutes"), 25);
    store->setInteger(QStringLiteral("General"), QStringLiteral("RAS"), 2);
    store->setInteger(QStringLiteral("Server"), QStringLiteral("Which"), 7);

    ApplicationContext context(folder, *store, prompter);
    context.FormCreate();

    EXPECT_TRUE(context.sysTrayAtStart());
    EXPECT_TRUE(context.automaticAtStart());
    EXPECT_EQ(context.automaticChecking().minutesToNextCheck(), 25);
    EXPECT_EQ(context.checkRun().currentMailbox(), 7);
    EXPECT_EQ(context.dialUpAtStart(), 2);
    EXPECT_FALSE(context.serverOperation().isBusy());
    EXPECT_FALSE(context.automaticChecking().isUnattendedCheck());
    EXPECT_EQ(context.automaticChecking().tickInterval(), 60000);
    EXPECT_EQ(context.splashTick().interval(), 1500);
    EXPECT_FALSE(context.automaticChecking().isTicking()) << "the window's captions start it";
}

TEST_F(ApplicationContextTest, AnEmptyStoreGivesTheDefaults)
{
    ApplicationContext context(folder, *store, prompter);
    context.FormCreate();

    EXPECT_FALSE(context.sysTrayAtStart());
    EXPECT_FALSE(context.automaticAtStart());
    EXPECT_EQ(context.automaticChecking().minutesToNextCheck(), 10);
    EXPECT_EQ(context.checkRun().currentMailbox(), 1);
    EXPECT_EQ(context.dialUpAtStart(), 0);
    EXPECT_THAT(prompter.texts(), ::testing::IsEmpty());
}

TEST_F(ApplicationContextTest, FormCreatePreparesTheDataFolder)
{
    home.write(QStringLiteral("msg_3.eml"), "left over");
    home.write(QStringLiteral("known.lst"), "spammer@example.com\r\nexample.net\r\n");

    ApplicationContext context(folder, *store, prompter);
    context.FormCreate();

    const QString directory = context.client().messageDirectory();
    EXPECT_TRUE(directory.endsWith(QDir::separator()));
    EXPECT_EQ(QDir(directory).canonicalPath(), QDir(home.path()).canonicalPath());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(home.path()).canonicalPath());
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("msg_3.eml"))));
    EXPECT_EQ(context.knownList().size(), 2);
    EXPECT_EQ(context.ruleOptionsFile(), folder.file(QStringLiteral("tarnwell.ini")));
    // The first account load writes the password-format marker.
    EXPECT_EQ(store->text(QStringLiteral("Server"), QStringLiteral("Version161")), QStringLiteral("161"));
}

TEST_F(ApplicationContextTest, TheMailboxListIsReadAtCreation)
{
    store->setText(QStringLiteral("Server"), QStringLiteral("Server4"), QStringLiteral("pop.example.com"));
    store->setText(QStringLiteral("Server"), QStringLiteral("Mailbox4"), QStringLiteral("joe"));

    ApplicationContext context(folder, *store, prompter);

    EXPECT_EQ(context.mailboxes().FirstMailboxChecked(), 4);
}

// Turns the event loop until done() holds, for at most ten seconds.
template<typename Done>
bool eventually(Done done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(20);
    return done();
}

TEST_F(ApplicationContextTest, RuleFilesChangedOnDiskWhileIdleAreReloaded)
{
    ApplicationContext context(folder, *store, prompter);
    context.FormCreate();
    ASSERT_TRUE(context.readRuleSettings());
    QStringList notices;
    context.setRuleFilesNotice([&](const QString &text) { notices.append(text); });
    context.watchRuleFiles();

    // Replaced by a rename, as editors and tarnwell-cli write it.
    RuleTable subject(RuleTableKind::Subject);
    appendRule(subject, {"", "Contains", "lottery", "No", "Yes", "0"});
    ASSERT_TRUE(GridFile::write(folder.file(QStringLiteral("subj.lst")), subject));
    ASSERT_TRUE(eventually([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(notices.takeFirst(), QStringLiteral("subj.lst was changed outside Tarnwell and has been reloaded."));
    EXPECT_EQ(context.ruleTables().gridSubject.cell(1, SubjectColumn::Matches), "lottery");

    // Written in place.
    home.write(QStringLiteral("known.lst"), "spam.example\r\n");
    ASSERT_TRUE(eventually([&] { return context.knownList().size() == 1; }));
    home.write(QStringLiteral("known.lst"), "spam.example\r\nmore.example\r\n");
    EXPECT_TRUE(eventually([&] { return context.knownList().size() == 2; }));

    // Written over with garbage: reported, the rules kept, deleting refused.
    notices.clear();
    home.write(QStringLiteral("subj.lst"), "\r\ngarbage\r\n");
    ASSERT_TRUE(eventually([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(notices.first(), "File contains no data or corrupt file " + folder.file(QStringLiteral("subj.lst")));
    EXPECT_EQ(context.ruleTables().gridSubject.cell(1, SubjectColumn::Matches), "lottery");
    EXPECT_FALSE(context.ruleFiles().deletionRefusal().isEmpty());
    EXPECT_THAT(prompter.texts(), ::testing::IsEmpty()) << "no message box for a change behind the window";
}

} // namespace

} // namespace tarnwell::test
