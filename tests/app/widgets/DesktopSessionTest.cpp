/*
 * Tests DesktopSession's start. The splash shows with its fixed size and flags while the main
 * window appears, then goes away by itself. With single instance on, a second session on the same
 * folder refuses to start and brings the minimized first window back. XDG_RUNTIME_DIR points at a
 * temporary folder for each test, so the single-instance socket lives there.
 */
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"
#include "support/pop3/ScopedEnvironment.h"

#include "app/widgets/DesktopSession.h"
#include "app/widgets/TfrmMain.h"
#include "app/widgets/TfrmSplash.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tarnwell::test {

namespace {

class DesktopSessionTest : public HomeTest
{
protected:
    DataFolder folder = home.folder();
    std::unique_ptr<SettingsStore> store = home.settings();
    RecordingPrompter prompter;
    QTemporaryDir runtime;
    ScopedEnvironment xdg{"XDG_RUNTIME_DIR", runtime.path().toUtf8()};
};

TfrmSplash *findSplash()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *splash = qobject_cast<TfrmSplash *>(w))
            return splash;
    return nullptr;
}

TEST_F(DesktopSessionTest, TheSplashShowsDuringTheStartAndGoesAfterItsTick)
{
    DesktopSession session(folder, *store, prompter, {.splash = true, .singleInstance = false});
    ASSERT_TRUE(session.start());

    // QPointer turns null once the splash is deleted, which the final wait depends on.
    QPointer<TfrmSplash> splash = findSplash();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(407, 319));
    EXPECT_EQ(splash->windowTitle(), QStringLiteral("Tarnwell"));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(splash->picture()->isHidden()) << "the main window's creation hides the picture";
    EXPECT_TRUE(session.mainWindow().isVisible());

    // Processes events for up to ten seconds until the splash has deleted itself.
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 10000);
}

TEST_F(DesktopSessionTest, ASecondCopyAsksTheFirstToComeForwardAndEnds)
{
    DesktopSession first(folder, *store, prompter, {.splash = false, .singleInstance = true});
    ASSERT_TRUE(first.start());
    first.mainWindow().showMinimized();

    // A separate store on the same home, as a second process would open.
    auto secondStore = home.settings();
    DesktopSession second(folder, *secondStore, prompter, {.splash = false, .singleInstance = true});
    EXPECT_FALSE(second.start());

    // The first window comes forward through the socket, not at once, so its state is polled.
    QTRY_VERIFY_WITH_TIMEOUT(!first.mainWindow().isMinimized(), 10000);
    EXPECT_TRUE(first.mainWindow().isVisible());
}

} // namespace

} // namespace tarnwell::test
