/*
 * Opens the spam settings dialog from the main window, with modal answerers that add a subject
 * rule, then checks the rule's effect on the classifier and on the saved settings file. Before
 * each start, SetUp writes an ini with spelling checks off. The first test accepts the dialog. The
 * second cancels it and checks that the rules in memory return to the saved, empty table, so
 * marking finds nothing.
 */
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"

#include "support/pop3/TestMessages.h"

#include "app/widgets/SettingsDropDown.h"
#include "base/Mark.h"
#include "classify/rules/RuleColumns.h"
#include "classify/rules/SpamSettingsFiles.h"
#include "mail/MessageListModel.h"
#include "rules_ui/RuleTablePage.h"
#include "rules_ui/SubjectRuleDialog.h"
#include "rules_ui/TfrmOptionsMain.h"

#include <QComboBox>
#include <QTest>

namespace tarnwell::test {

namespace {

class SpamSettingsWindowTest : public MainWindowFixture
{
protected:
    // The test subjects end with digits: no spelling checks, also after a Cancel reloads the file.
    void SetUp() override { home.write(QStringLiteral("tarnwell.ini"), "[Spell]\r\nQSpell=0\r\nEndsNumber=0\r\n"); }
};

TEST_F(SpamSettingsWindowTest, ARuleAddedInTheDialogJudgesAtOnceAndReachesTheFileOnOk)
{
    // Automatic checking every 4 minutes is switched on so the test can see it stop ticking while
    // the dialog is open and resume after.
    store->setFlag(QStringLiteral("General"), QStringLiteral("Automatic"), true);
    store->setInteger(QStringLiteral("General"), QStringLiteral("Minutes"), 4);
    mailbox(1, testMessages(3));
    start();
    QTest::mouseClick(buttons().btList(), Qt::LeftButton);
    ASSERT_EQ(marks(), (QList<int>{kNoMark, kNoMark, kNoMark}));

    bool tickDuring = true;
    // The editor's answerer is set up inside the settings answerer because the rule editor opens
    // modally from inside the settings dialog when insertRule runs.
    ModalAnswerer<TfrmOptionsMain> settings([&](TfrmOptionsMain &dialog) {
        tickDuring = context().schedule().automaticChecking().isTicking();
        ModalAnswerer<SubjectRuleDialog> rule([](SubjectRuleDialog &editor) {
            editor.edMatches()->setEditText(QStringLiteral("message 2"));
            editor.accept();
        });
        dialog.subjectPage()->insertRule();
        dialog.accept();
    });
    // "S&pam settings" on the drop-down panel of "Settings && Stats".
    window().settingsDropDown()->btSpamSetup()->click();
    EXPECT_EQ(settings.count(), 1);
    EXPECT_FALSE(tickDuring);
    EXPECT_TRUE(context().schedule().automaticChecking().isTicking());

    // The classifier runs again over the listed rows with the rules now in memory; only the second
    // subject contains "message 2".
    context().rules().classifier().MarkForDeletion(-1);
    EXPECT_EQ(marks(), (QList<int>{kNoMark, kDeleteMark, kNoMark}));
    RuleTables saved;
    SpamOptions options;
    RecordingPrompter reader;
    ASSERT_TRUE(readSettings(saved, options, folder, reader));
    EXPECT_EQ(saved.gridSubject.cell(1, SubjectColumn::Matches), "message 2");
    EXPECT_EQ(saved.gridSubject.cell(1, SubjectColumn::Hits), "0") << "saved by OK, before it matched";
    // The table in memory counts the match made after OK; the file saved by OK still holds zero.
    EXPECT_EQ(context().rules().ruleTables().gridSubject.cell(1, SubjectColumn::Hits), "1");
}

TEST_F(SpamSettingsWindowTest, CancelPutsTheSavedRulesBackForTheClassifier)
{
    mailbox(1, testMessages(2));
    start();
    QTest::mouseClick(buttons().btList(), Qt::LeftButton);
    ModalAnswerer<TfrmOptionsMain> settings([&](TfrmOptionsMain &dialog) {
        ModalAnswerer<SubjectRuleDialog> rule([](SubjectRuleDialog &editor) {
            editor.edMatches()->setEditText(QStringLiteral("message"));
            editor.accept();
        });
        dialog.subjectPage()->insertRule();
        dialog.reject();
    });
    window().btSpamSetupClick();
    context().rules().classifier().MarkForDeletion(-1);
    EXPECT_EQ(marks(), (QList<int>{kNoMark, kNoMark}));
    // After Cancel the subject table holds only its placeholder row again.
    EXPECT_TRUE(context().rules().ruleTables().gridSubject.holdsOnlyPlaceholder());
}

} // namespace

} // namespace tarnwell::test
