/*
 * Tests MainActions, the main window's command set, and how update() decides from one State which
 * commands are enabled, visible or able to fire, and what the exit command reads. The State's four
 * values are, in order, busy, rows listed, rows selected and tray mode, as the case names show.
 * Commands that only become available once provide() is called stay disabled until then and follow
 * update() after it. On the full window, the delete button, the D key and the list's context menu
 * reach the same QAction objects.
 */
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"

#include "app/widgets/MainActions.h"
#include "app/widgets/MainButtonPanel.h"
#include "app/widgets/MessageListMenu.h"
#include "app/widgets/MessageListView.h"
#include "app/widgets/PictureButton.h"
#include "app/widgets/TfrmViewHeader.h"
#include "mail/DeletionRun.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <ostream>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;

// One row of the state table; its name also names the test instance.
struct StateCase
{
    const char *name;
    MainActions::State state;
    // Expected enabled state of the commands that do not need the list: check, the settings
    // commands, about, smash-it and help.
    bool checkEnabled;
    // Expected visibility of mark, auto mark and reset marks.
    bool listCommandsShown;
    // Their keys work, also while their buttons are hidden.
    bool listCommandsTriggered;
    // The exit action's expected text; "&" marks the mnemonic letter.
    const char *exitCaption;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const StateCase &c, std::ostream *os)
{
    *os << c.name;
}

class MainActionsStateTest : public ::testing::TestWithParam<StateCase>
{};

TEST_P(MainActionsStateTest, BusyStateAndListDecideEveryCommand)
{
    const StateCase &c = GetParam();
    MainActions actions;
    // A single update() sets the state of every action checked below.
    actions.update(c.state);

    for (QAction *action : {actions.check(), actions.settings(), actions.generalSettings(), actions.spamSettings(),
                            actions.about(), actions.smashIt(), actions.help()})
        EXPECT_EQ(action->isEnabled(), c.checkEnabled) << action->objectName().toStdString();
    for (QAction *action : {actions.mark(), actions.autoMark(), actions.resetMarks()}) {
        EXPECT_EQ(action->isVisible(), c.listCommandsShown) << action->objectName().toStdString();
        QSignalSpy triggered(action, &QAction::triggered);
        // A hidden but enabled action still emits triggered, while a disabled one emits nothing,
        // so the count is 0 only in the busy cases.
        action->trigger();
        EXPECT_EQ(triggered.count() == 1, c.listCommandsTriggered) << action->objectName().toStdString();
    }
    EXPECT_TRUE(actions.exit()->isEnabled()) << "Exit, or Cancel, is always there";
    EXPECT_EQ(actions.exit()->text(), QString::fromLatin1(c.exitCaption));
}

// For example, Busy {true, 3, 1, false} disables the checks, hides the list commands and stops
// them from firing, and shows "Cancel". BusyInTrayMode also reads "Cancel", so being busy takes
// precedence over "&Hide".
INSTANTIATE_TEST_SUITE_P(States, MainActionsStateTest,
                         ::testing::Values(StateCase{"IdleEmpty", {false, 0, 0, false}, true, false, true, "E&xit"},
                                           StateCase{"IdleWithRows", {false, 3, 1, false}, true, true, true, "E&xit"},
                                           StateCase{"IdleInTrayMode", {false, 3, 0, true}, true, true, true, "&Hide"},
                                           StateCase{"Busy", {true, 3, 1, false}, false, false, false, "Cancel"},
                                           StateCase{
                                               "BusyInTrayMode", {true, 0, 0, true}, false, false, false, "Cancel"}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(MainActionsTest, ACommandNotYetThereStaysDisabledUntilItsFeatureArrives)
{
    MainActions actions;
    // Idle, with 2 rows and 1 selected: the state in which these commands would otherwise be on.
    actions.update({false, 2, 1, false});
    for (QAction *action :
         {actions.deleteMarked(), actions.launch(), actions.stats(), actions.whyMarked(), actions.viewHeaders()})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(actions.deleteMarked()->isVisible()) << "shown with the list, greyed";

    // Once provided, deleteMarked is enabled by the idle state already set.
    actions.provide(actions.deleteMarked());
    EXPECT_TRUE(actions.deleteMarked()->isEnabled());
    // The same update that disables the checks while busy now also disables it.
    actions.update({true, 2, 1, false});
    EXPECT_FALSE(actions.deleteMarked()->isEnabled()) << "and follows the busy state from then on";
}

TEST(MainActionsTest, TheListMenuFollowsTheSelection)
{
    MainActions actions;
    // Provided first, so only the selection and the busy flag decide these four.
    for (QAction *action : {actions.whyMarked(), actions.viewBody(), actions.addMessages(), actions.viewHeaders()})
        actions.provide(action);

    // Each call sets an idle state with 5 rows and the given selection count.
    const auto enabled = [&](int selected) {
        actions.update({false, 5, selected, false});
        return QList<bool>{actions.whyMarked()->isEnabled(), actions.viewBody()->isEnabled(),
                           actions.addMessages()->isEnabled(), actions.viewHeaders()->isEnabled()};
    };
    EXPECT_THAT(enabled(0), ElementsAre(false, false, false, false));
    EXPECT_THAT(enabled(1), ElementsAre(true, true, true, true));
    EXPECT_THAT(enabled(2), ElementsAre(true, true, true, true))
        << "why and view body take the first of several and say so";
    // 2 selected, as in the case above, but busy, so viewBody goes off.
    actions.update({true, 5, 2, false});
    EXPECT_FALSE(actions.viewBody()->isEnabled()) << "nothing while the server is busy";
}

using MainWindowActionsTest = MainWindowFixture;

// The button, the key and the list's menu reach one command.
TEST_F(MainWindowActionsTest, ButtonKeyAndMenuShareOneAction)
{
    // start() has to run before window() or context() is used.
    start();
    MainActions &actions = window().actions();
    QSignalSpy deletion(actions.deleteMarked(), &QAction::triggered);
    QSignalSpy why(actions.whyMarked(), &QAction::triggered);
    MessageListModel &list = context().mail().list();
    // A single row whose mark is kNoMark, so deleting finds nothing marked.
    list.append(MessageRow{"one", {}, {}, 1, {}, kNoMark});
    list.flush();
    window().listView()->setCurrentIndex(list.index(0, 0));
    // The list acts on key release, not on key press.
    const auto releaseKey = [this](Qt::Key key) { QTest::keyRelease(window().listView(), key); };

    // Nothing is marked, so each way to the deletion only says so.
    EXPECT_TRUE(buttons().btDelete()->isEnabled());
    releaseKey(Qt::Key_D);
    QTest::mouseClick(buttons().btDelete(), Qt::LeftButton);
    // The key and the button each fired deleteMarked once, and each run showed the "nothing
    // marked" text.
    EXPECT_EQ(deletion.count(), 2);
    const QString nothingMarked = QString::fromLatin1(DeletionRun::kNothingMarked);
    EXPECT_THAT(prompter.texts(), ElementsAre(nothingMarked, nothingMarked));

    MessageListMenu *menu = window().listView()->contextMenu();
    // The menu holds the same QAction pointer as MainActions, not a copy of it.
    EXPECT_EQ(menu->whyMarked(), actions.whyMarked());
    EXPECT_TRUE(menu->actions().contains(actions.whyMarked()));
    // Accepting closes the modal viewer so that trigger() returns; the answerer's count shows that
    // the viewer opened.
    ModalAnswerer<TfrmViewHeader> closeViewer([](TfrmViewHeader &viewer) { viewer.accept(); });
    actions.whyMarked()->trigger();
    EXPECT_EQ(why.count(), 1);
    EXPECT_EQ(closeViewer.count(), 1) << "the reasons viewer opened";
}

} // namespace

} // namespace tarnwell::test
