/*
 * Checks how windows reach the user guide. Controls carry a context number and windows a topic,
 * read back through helpContext and helpTopic. F1 and the Help buttons hand these to the session's
 * HelpDesk, which shows a single HelpWindow at file#anchor. The fixture starts a full
 * DesktopSession before each test, with the guide installed beside the program. shownPage turns
 * the browser's source into "file#anchor", or a marker when no window is visible, so checks
 * compare plain strings. The last test builds a HelpDesk on a missing guide and expects each
 * request to report the no-help text instead of opening a window.
 */
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"
#include "support/pop3/ScopedEnvironment.h"

#include "accounts/widgets/GeneralSettingsDialog.h"
#include "app/widgets/DesktopSession.h"
#include "app/widgets/MainActions.h"
#include "app/widgets/TfrmMain.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "platform/UserGuide.h"
#include "platform/widgets/HelpContext.h"
#include "platform/widgets/HelpDesk.h"
#include "platform/widgets/HelpWindow.h"
#include "rules_ui/TfrmOptionsMain.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace tarnwell::test {

namespace {

// The desktop program as it starts, with the guide the build puts beside it.
class HelpTest : public HomeTest
{
protected:
    DataFolder folder = home.folder();
    std::unique_ptr<SettingsStore> store = home.settings();
    RecordingPrompter prompter;
    QTemporaryDir runtime;
    ScopedEnvironment xdg{"XDG_RUNTIME_DIR", runtime.path().toUtf8()};
    // Declared after xdg because members are built in declaration order, so the runtime folder is
    // set before the session exists.
    DesktopSession session{folder, *store, prompter, {.splash = false, .singleInstance = false}};

    // Failing here ends the test before its body runs.
    void SetUp() override { ASSERT_TRUE(session.start()); }

    QList<QWidget *> windowsWithHelp()
    {
        return {&session.mainWindow(), &session.spamSettings(), &session.generalSettings()};
    }

    // The page the help window shows, as "file#anchor".
    QString shownPage()
    {
        HelpWindow *window = session.helpDesk().window();
        if (!window || !window->isVisible())
            return QStringLiteral("(no help window)");
        const QUrl source = window->browser()->source();
        // A URL without an anchor gives an empty fragment, so the contents page reads
        // "index.html#".
        return QFileInfo(source.toLocalFile()).fileName() + QLatin1Char('#') + source.fragment();
    }

    QWidget *controlWithContext(QWidget *window, int context)
    {
        // Returns the first descendant in findChildren's order that carries that number, or
        // nullptr when none does.
        for (QWidget *w : window->findChildren<QWidget *>())
            if (helpContext(w) == context)
                return w;
        return nullptr;
    }
};

TEST_F(HelpTest, EveryTopicAndContextNumberOfTheWindowsHasItsPlaceInTheGuide)
{
    const QHash<QString, QString> anchors = UserGuide::installed().anchors();
    QSet<QString> named;
    for (QWidget *window : windowsWithHelp()) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        // The window itself may carry a topic, so it is checked along with its descendants.
        widgets.prepend(window);
        for (const QWidget *w : widgets) {
            // A context of zero is taken as none.
            if (const int context = helpContext(w))
                named.insert(UserGuide::contextAnchor(context));
            if (const QString topic = helpTopic(w); !topic.isEmpty())
                named.insert(topic);
        }
    }
    // The ones the windows are known to name, so that a lost property fails here too.
    for (const char *expected : {"Spam_Settings", "General_Settings", "context-3010", "context-2050", "context-2350",
                                 "context-2303", "context-2020", "context-2030"})
        EXPECT_TRUE(named.contains(QString::fromLatin1(expected))) << expected;
    // Every name the windows use must be an anchor on some page of the guide.
    for (const QString &anchor : named)
        EXPECT_TRUE(anchors.contains(anchor)) << anchor.toStdString() << " is in no page of the guide";
}

TEST_F(HelpTest, TheDialogsHelpButtonsOpenTheGuideAtTheirTopics)
{
    session.spamSettings().help();
    EXPECT_EQ(shownPage(), QStringLiteral("spam-settings.html#Spam_Settings"));
    HelpWindow *window = session.helpDesk().window();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarnwell Help - Rules and the spam settings"));
    EXPECT_TRUE(window->browser()->toPlainText().contains(QStringLiteral("BlackList")));

    QPushButton *help = session.generalSettings().findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Help);
    ASSERT_TRUE(help);
    help->click();
    EXPECT_EQ(shownPage(), QStringLiteral("general-settings.html#General_Settings"));
    // The same HelpWindow object is shown again, not a new one.
    EXPECT_EQ(session.helpDesk().window(), window) << "one help window, shown again";
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(HelpTest, F1OnAControlOpensItsContextAndElsewhereTheTopicOfItsWindow)
{
    GeneralSettingsDialog &dialog = session.generalSettings();
    dialog.show();
    dialog.pages()->setCurrentIndex(2); // Automatic
    QWidget *manual = controlWithContext(&dialog, 2050);
    ASSERT_TRUE(manual);
    QTest::keyClick(manual, Qt::Key_F1);
    EXPECT_EQ(shownPage(), QStringLiteral("general-settings.html#context-2050"));
    // A non-zero scroll position shows the browser moved down to the anchor instead of staying at
    // the top.
    EXPECT_GT(session.helpDesk().window()->browser()->verticalScrollBar()->value(), 0)
        << "scrolled down to the control's paragraph";

    // F1 on the tab bar is expected to fall back to the dialog's topic.
    QTest::keyClick(dialog.pages()->tabBar(), Qt::Key_F1);
    EXPECT_EQ(shownPage(), QStringLiteral("general-settings.html#General_Settings"));

    QTest::keyClick(manual, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(shownPage(), QStringLiteral("general-settings.html#General_Settings")) << "Shift+F1 is not help";
}

TEST_F(HelpTest, TheMainWindowsHelpOpensTheContents)
{
    session.mainWindow().actions().help()->trigger();
    EXPECT_EQ(shownPage(), QStringLiteral("index.html#"));
    EXPECT_EQ(session.helpDesk().window()->windowTitle(), QStringLiteral("Tarnwell Help - Contents"));

    QWidget *check = controlWithContext(&session.mainWindow(), 3010);
    ASSERT_TRUE(check);
    QTest::keyClick(check, Qt::Key_F1);
    EXPECT_EQ(shownPage(), QStringLiteral("checking.html#context-3010"));
}

TEST(HelpDeskTest, WithoutAGuideF1AndHelpSayThereIsNoHelpFile)
{
    TempHome home;
    RecordingPrompter prompter;
    HelpDesk desk(UserGuide(home.file(QStringLiteral("no-guide"))), prompter);
    QWidget window;
    setHelpTopic(&window, QStringLiteral("General_Settings"));
    QWidget *control = new QWidget(&window);
    setHelpContext(control, 2050);

    QTest::keyClick(control, Qt::Key_F1);
    requestHelp(&window);
    // The key press and requestHelp each produce one error with the no-help text.
    EXPECT_EQ(prompter.textsOf(UserPrompter::Kind::Error), QStringList(2, noHelpText()));
    EXPECT_EQ(desk.window(), nullptr);
}

} // namespace

} // namespace tarnwell::test
