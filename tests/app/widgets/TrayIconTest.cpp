/*
 * Checks the tray icon built on the shared MainActions: the order of its menu, that its items
 * follow the shared actions, the enable and disable pair and the animation set by setAutomatic,
 * the busy state that renames Exit and takes the menu off the icon, and the signal sent when the
 * menu opens. captions flattens a menu into text and item finds an entry by a " > " path. The last
 * test starts the main window on a platform with no tray and checks that tray mode falls back to a
 * visible window.
 */
#include "MainWindowFixture.h"

#include "app/widgets/MainActions.h"
#include "app/widgets/TrayIcon.h"
#include "mail/AutomaticChecking.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;

// The menu's captions from top to bottom, submenus as "Title > item", separators "-".
QStringList captions(const QMenu &menu, const QString &prefix = {})
{
    QStringList out;
    // A submenu's items carry only that submenu's title as prefix, because the recursive call
    // replaces the prefix rather than adding to it.
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator())
            out << QStringLiteral("-");
        else if (action->menu())
            out << captions(*action->menu(), action->text() + QStringLiteral(" > "));
        else
            out << prefix + action->text();
    }
    return out;
}

// Goes down one level for each " > "-separated caption, taking the first action whose text
// matches, and returns that action at the last caption, or null if the last caption finds no
// match.
QAction *item(const QMenu &menu, const QString &path)
{
    const QStringList parts = path.split(QStringLiteral(" > "));
    const QMenu *current = &menu;
    for (int i = 0; i < parts.size(); ++i)
        for (QAction *action : current->actions())
            if (action->text() == parts[i]) {
                if (i + 1 == parts.size())
                    return action;
                current = action->menu();
                break;
            }
    return nullptr;
}

TEST(TrayIconTest, TheMenuHoldsEveryItemInOrder)
{
    MainActions actions;
    TrayIcon tray(actions);
    EXPECT_THAT(captions(*tray.menu()),
                ElementsAre("Check e-mail for spam", "Launch e-mail program", "-", "Main screen", "Settings > Spam",
                            "Settings > General", "Settings > View log file", "Statistics", "-",
                            "Enable automatic check", "Disable automatic check", "-", "Help/Info > Help",
                            "Help/Info > About", "-", "Exit"));
    EXPECT_EQ(tray.hint(), QStringLiteral("Tarnwell (right click)"));
}

TEST(TrayIconTest, ItemsTriggerTheSharedCommandsAndFollowWhetherTheyAreEnabled)
{
    MainActions actions;
    TrayIcon tray(actions);
    QAction *stats = item(*tray.menu(), QStringLiteral("Statistics"));
    ASSERT_NE(stats, nullptr);
    // Switching the shared action both ways shows that the tray entry follows its enabled state.
    for (const bool enabled : {true, false}) {
        actions.stats()->setEnabled(enabled);
        EXPECT_EQ(stats->isEnabled(), enabled);
    }

    QSignalSpy spam(actions.spamSettings(), &QAction::triggered);
    item(*tray.menu(), QStringLiteral("Settings > Spam"))->trigger();
    EXPECT_EQ(spam.count(), 1);
}

TEST(TrayIconTest, TheRadioPairAndTheAnimationFollowAutomaticChecking)
{
    MainActions actions;
    TrayIcon tray(actions);
    // Before any setAutomatic call, Disable is checked and the icon is still.
    EXPECT_TRUE(tray.disableItem()->isChecked());
    EXPECT_FALSE(tray.isAnimating());

    tray.setAutomatic(true);
    EXPECT_TRUE(tray.enableItem()->isChecked());
    EXPECT_FALSE(tray.disableItem()->isChecked());
    EXPECT_TRUE(tray.isAnimating());

    QSignalSpy chosen(&tray, &TrayIcon::automaticChosen);
    tray.disableItem()->trigger();
    ASSERT_EQ(chosen.count(), 1);
    // The signal carries the chosen state, and Disable gives false.
    EXPECT_FALSE(chosen.first().first().toBool());

    tray.setAutomatic(false);
    EXPECT_FALSE(tray.isAnimating());
}

TEST(TrayIconTest, WhileBusyExitReadsCancelAndTheMenuStaysShut)
{
    MainActions actions;
    TrayIcon tray(actions);
    tray.setBusy(true);
    EXPECT_EQ(tray.exitItem()->text(), QStringLiteral("Cancel"));
    // While busy the icon has no context menu; going idle puts the same menu back.
    EXPECT_EQ(tray.icon()->contextMenu(), nullptr);
    tray.setBusy(false);
    EXPECT_EQ(tray.exitItem()->text(), QStringLiteral("Exit"));
    EXPECT_EQ(tray.icon()->contextMenu(), tray.menu());
}

// The window ends a looping alarm when the tray menu opens.
TEST(TrayIconTest, OpeningTheMenuIsAnnounced)
{
    MainActions actions;
    TrayIcon tray(actions);
    QSignalSpy opening(&tray, &TrayIcon::menuOpening);
    // Popping the menu up is enough to send menuOpening once; hiding it afterwards leaves no menu
    // open for later tests.
    tray.menu()->popup(QPoint(0, 0));
    EXPECT_EQ(opening.count(), 1);
    tray.menu()->hide();
}

using TrayModeTest = MainWindowFixture;

// The offscreen platform has no tray: system-tray mode must leave a reachable window.
TEST_F(TrayModeTest, WithoutATrayTheWindowStaysAWindowAndSaysSo)
{
    // The test needs a platform without a tray; with a tray present, the fallback would not run.
    ASSERT_FALSE(TrayIcon::isAvailable());
    store->setFlag(QStringLiteral("General"), QStringLiteral("SysTray"), true);
    start();

    EXPECT_EQ(window().trayIcon(), nullptr);
    EXPECT_FALSE(window().isTrayMode());
    EXPECT_TRUE(window().isVisible());
    // The second status panel tells the user that tray mode could not be used.
    EXPECT_EQ(window().statusPanel2()->text(), QString::fromLatin1(TfrmMain::kNoTray));
}

} // namespace

} // namespace tarnwell::test
