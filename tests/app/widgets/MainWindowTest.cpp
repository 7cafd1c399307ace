/*
 * Covers the main window's start-up look, which buttons show with and without listed rows, the
 * handling of the check key, closing and storing the window's shape, default and restored column
 * widths and size, the settings drop-down, and the automatic-check caption and timer around the
 * General settings dialog. Tests prepare the settings store or a test mailbox before start(). They
 * then drive the window with QTest input or its click handlers, and read results from widgets, the
 * context and the store. ModalAnswerer callbacks act for the user inside modal dialogs.
 */
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"

#include "support/pop3/TestMessages.h"

#include "accounts/widgets/AutomaticPage.h"
#include "accounts/widgets/GeneralSettingsDialog.h"
#include "accounts/widgets/MailboxesPage.h"
#include "app/widgets/SettingsDropDown.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

#include <gmock/gmock.h>

#include <ostream>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MainWindowTest = MainWindowFixture;

QStringList shownButtons(MainButtonPanel &panel)
{
    QStringList names;
    // isHidden is used rather than isVisible, so the result depends only on the buttons being
    // explicitly hidden and not on whether their parents are shown; names come back in this fixed
    // order.
    for (PictureButton *b : {panel.btList(), panel.btOptions(), panel.btExit(), panel.btMark(), panel.btDelete(),
                             panel.btRemark(), panel.btResetAll(), panel.btLaunch()})
        if (!b->isHidden())
            names << b->objectName();
    return names;
}

TEST_F(MainWindowTest, StartsWithItsCaptionTitleAndStatusBar)
{
    start();

    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tarnwell"));
    EXPECT_EQ(buttons().titleLabel()->text(), QStringLiteral("Tarnwell"));
    EXPECT_EQ(buttons().tagLine()->text(), QStringLiteral("Tarnwell - eliminate junk e-mail!"));
    EXPECT_EQ(window().statusPanel1()->text(), QStringLiteral("Right click for more options, double click to mark"));
    EXPECT_EQ(window().statusPanel1()->width(), 300);
    // The smallest size the window accepts, 476 by 70.
    EXPECT_EQ(window().minimumSize(), QSize(476, 70));
    EXPECT_EQ(buttons().height(), 113);
    EXPECT_EQ(buttons().btList()->size(), QSize(51, 75));
    EXPECT_EQ(buttons().btList()->property("helpContext").toInt(), 3010);
}

TEST_F(MainWindowTest, TheButtonsCarryTheirCaptions)
{
    start();
    QStringList captions;
    for (PictureButton *b : {buttons().btList(), buttons().btOptions(), buttons().btExit(), buttons().btMark(),
                             buttons().btDelete(), buttons().btRemark(), buttons().btResetAll(), buttons().btLaunch()})
        captions << b->text();
    // "&" marks an access key, and "&&" shows a literal ampersand.
    EXPECT_THAT(captions,
                ElementsAre("&Check e-mail", "&Settings && Stats", "E&xit", "&Mark msgs", "&Delete marked msgs",
                            "&Auto mark msgs", "&Reset all marks", "&Launch e-mail program"));
    EXPECT_EQ(buttons().btList()->pictureName(), QStringLiteral("check-down"));
}

TEST_F(MainWindowTest, WithAnEmptyListOnlyCheckSettingsAndExitAreVisible)
{
    // The mailbox exists but holds no messages, so the check on the next lines lists nothing and
    // the buttons stay as they were.
    mailbox(1, {});
    start();
    EXPECT_THAT(shownButtons(buttons()), ElementsAre("btList", "btOptions", "btExit"));
    EXPECT_FALSE(buttons().tagLine()->isHidden());

    window().btListClick();
    EXPECT_THAT(shownButtons(buttons()), ElementsAre("btList", "btOptions", "btExit")) << "still empty";
    EXPECT_FALSE(buttons().tagLine()->isHidden());
}

TEST_F(MainWindowTest, AListWithRowsShowsTheListButtonsInsteadOfTheTagLine)
{
    // One message, so after the check all eight buttons show and the tag line is hidden.
    mailbox(1, testMessages(1));
    start();

    window().btListClick();

    EXPECT_THAT(shownButtons(buttons()), ElementsAre("btList", "btOptions", "btExit", "btMark", "btDelete", "btRemark",
                                                     "btResetAll", "btLaunch"));
    EXPECT_TRUE(buttons().tagLine()->isHidden());

    // Any server operation (here one that only waits) hides them while it runs.
    ServerOperation &operation = context().mail().serverOperation();
    const ServerOperation::Claim claim = operation.claim();
    // The callback runs while the operation is in progress, so its checks see the busy state: the
    // list buttons hidden, btList disabled, the tag line back. After it returns, all eight buttons
    // and btList are restored.
    operation.talk(QStringLiteral("Waiting"), [&] {
        EXPECT_THAT(shownButtons(buttons()), ElementsAre("btList", "btOptions", "btExit"));
        EXPECT_FALSE(buttons().btList()->isEnabled());
        EXPECT_FALSE(buttons().tagLine()->isHidden());
        return true;
    });
    EXPECT_EQ(shownButtons(buttons()).size(), 8);
    EXPECT_TRUE(buttons().btList()->isEnabled());
}

// name labels the case in test names and output, and checks says whether the key combination
// should start a check.
struct KeyCase
{
    const char *name;
    Qt::KeyboardModifiers modifiers;
    bool checks;
};

// Gives googletest a readable name for the parameter instead of a byte dump.
void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}

class MainWindowKeyTest : public MainWindowFixture, public ::testing::WithParamInterface<KeyCase>
{};

TEST_P(MainWindowKeyTest, OnlyAPlainCStartsACheckEvenWithAnEmptyList)
{
    // Two messages wait on the server, but at start nothing is listed and the list buttons are
    // hidden.
    const Pop3Account account = mailbox(1, testMessages(2));
    start();
    ASSERT_EQ(listedRows(), 0);
    ASSERT_TRUE(buttons().btMark()->isHidden());

    QTest::keyClick(window().listView(), Qt::Key_C, GetParam().modifiers);

    // A plain C lists both messages and logs in once; with any modifier there is no login at all.
    EXPECT_EQ(listedRows(), GetParam().checks ? 2 : 0);
    EXPECT_EQ(dovecot().loginCount(account.userName), GetParam().checks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, MainWindowKeyTest,
                         ::testing::Values(KeyCase{"Plain", Qt::NoModifier, true},
                                           KeyCase{"Shift", Qt::ShiftModifier, false},
                                           KeyCase{"Control", Qt::ControlModifier, false},
                                           KeyCase{"Alt", Qt::AltModifier, false}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

TEST_F(MainWindowTest, ACWithAMouseButtonHeldStartsNoCheck)
{
    const Pop3Account account = mailbox(1, testMessages(1));
    start();

    // The left button stays pressed while C is typed, and the key must then start no check and no
    // login.
    QTest::mousePress(window().listView()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(window().listView(), Qt::Key_C);
    QTest::mouseRelease(window().listView()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));

    EXPECT_EQ(listedRows(), 0);
    EXPECT_EQ(dovecot().loginCount(account.userName), 0);
}

TEST_F(MainWindowTest, XClosesTheWindowOutsideTrayMode)
{
    start();
    // The window was started outside tray mode, so X hides it.
    QTest::keyClick(window().listView(), Qt::Key_X);
    EXPECT_FALSE(window().isVisible());
}

TEST_F(MainWindowTest, TheExitButtonClosesTheWindowAndStoresItsShape)
{
    start();
    // Only section 1 is dragged, to 170; the window is then resized so the Subject width changes.
    window().listView()->header()->resizeSection(1, 170);
    window().resize(720, 480);
    QCoreApplication::processEvents();
    const int subjectShown = window().listView()->header()->sectionSize(0);

    QTest::mouseClick(buttons().btExit(), Qt::LeftButton);

    EXPECT_FALSE(window().isVisible());
    // Section c is stored as "col" plus c + 1, so col1 holds the Subject width as shown, col2 the
    // dragged 170 and col4 the untouched 40.
    EXPECT_EQ(store->integer(QStringLiteral("Column"), QStringLiteral("col1"), 0), subjectShown);
    EXPECT_EQ(store->integer(QStringLiteral("Column"), QStringLiteral("col2"), 0), 170);
    EXPECT_EQ(store->integer(QStringLiteral("Column"), QStringLiteral("col4"), 0), 40);
    EXPECT_EQ(store->integer({}, QStringLiteral("FormWidth"), 0), 720);
    EXPECT_EQ(store->integer({}, QStringLiteral("FormHeight"), 0), 480);
    // The position is read back with a default of -1, so a missing key would fail unless the
    // window sits at -1.
    EXPECT_EQ(store->integer({}, QStringLiteral("FormLeft"), -1), window().x());
    EXPECT_EQ(store->integer({}, QStringLiteral("FormTop"), -1), window().y());
}

QList<int> columnWidths(TfrmMain &window)
{
    QList<int> widths;
    // All five sections in header order, Subject first.
    for (int c = 0; c < 5; ++c)
        widths << window.listView()->header()->sectionSize(c);
    return widths;
}

// The Subject column takes the width the other four leave in the list.
int subjectWidthLeft(TfrmMain &window, int others)
{
    // For example, with the default widths 140 + 120 + 40 + 130 = 430, Subject gets the viewport
    // width minus 430.
    return window.listView()->viewport()->width() - others;
}

TEST_F(MainWindowTest, WithoutStoredValuesTheColumnsAndSizeHaveTheirDefaults)
{
    start();
    EXPECT_EQ(window().size(), QSize(640, 440));
    EXPECT_THAT(columnWidths(window()), ElementsAre(subjectWidthLeft(window(), 430), 140, 120, 40, 130));
    // The preferred widths keep 220 for Subject, even though the shown Subject width is whatever
    // the others leave.
    EXPECT_EQ(window().listView()->preferredColumnWidths(), (ColumnFit::Widths{220, 140, 120, 40, 130}));
}

TEST_F(MainWindowTest, StoredColumnWidthsAndSizeAreRestored)
{
    // The other four stored widths add up to 100 + 90 + 55 + 150 = 395; the stored 300 for Subject
    // is not the shown width, because Subject fills the rest.
    const QList<int> stored = {300, 100, 90, 55, 150};
    for (int c = 0; c < 5; ++c)
        store->setInteger(QStringLiteral("Column"), QStringLiteral("col%1").arg(c + 1), stored.at(c));
    store->setInteger({}, QStringLiteral("FormWidth"), 700);
    store->setInteger({}, QStringLiteral("FormHeight"), 520);

    start();

    EXPECT_THAT(columnWidths(window()), ElementsAre(subjectWidthLeft(window(), 395), 100, 90, 55, 150));
    EXPECT_EQ(window().size(), QSize(700, 520));
}

TEST_F(MainWindowTest, TheStateImagesAreLoadedWhenTheWindowIsShown)
{
    start();
    // Marks 0 to 14 each have an image, and -1 has none.
    for (int mark = 0; mark < 15; ++mark)
        EXPECT_FALSE(window().listView()->stateImages().forMark(mark).isNull()) << "B" << mark;
    EXPECT_TRUE(window().listView()->stateImages().forMark(-1).isNull());
}

TEST_F(MainWindowTest, TheListIsAMultiSelectReportThatNeverSorts)
{
    start();
    MessageListView *view = window().listView();
    // Several rows can be selected, no cell can be edited, and neither the view nor a header click
    // can sort.
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(view->isSortingEnabled());
    EXPECT_FALSE(view->header()->sectionsClickable());
}

TEST_F(MainWindowTest, TheSettingsDropDownHoldsItsSevenButtonsAndEndsAfterHelp)
{
    start();
    QTest::mouseClick(buttons().btOptions(), Qt::LeftButton);
    SettingsDropDown *dropDown = window().settingsDropDown();
    ASSERT_TRUE(dropDown->isVisible());

    QStringList captions;
    for (PictureButton *b : {dropDown->btGeneral(), dropDown->btSpamSetup(), dropDown->btStats(), dropDown->btAbout(),
                             dropDown->btBlammo(), dropDown->btRecycleBin(), dropDown->btHelp()}) {
        captions << b->text();
        EXPECT_EQ(b->size(), QSize(54, 64));
    }
    EXPECT_THAT(captions, ElementsAre("&General settings", "S&pam settings", "S&tats", "A&bout", "Smash it",
                                      "&Recycle bin", "&Help"));
    // right() is the last pixel column of the Help button, so the drop-down ends exactly 5 px
    // after that button.
    EXPECT_EQ(dropDown->width(), dropDown->btHelp()->geometry().right() + 1 + 5);
    dropDown->hide();
}

TEST_F(MainWindowTest, HelpWithoutTheHelpFileSaysSo)
{
    // Starts with a help path that does not exist.
    start(home.file(QStringLiteral("no-guide")));
    QTest::mouseClick(buttons().btOptions(), Qt::LeftButton);
    QTest::mouseClick(window().settingsDropDown()->btHelp(), Qt::LeftButton);

    EXPECT_THAT(prompter.textsOf(UserPrompter::Kind::Error),
                ElementsAre(QStringLiteral("Unable to open help file - tarnwell.hlp.")));
    // After the error the drop-down closes.
    EXPECT_FALSE(window().settingsDropDown()->isVisible());
}

TEST_F(MainWindowTest, ACheckWithoutAnEnabledMailboxOpensTheGeneralSettings)
{
    start();
    // No mailbox is set up; the dialog that opens after the error is cancelled.
    ModalAnswerer<GeneralSettingsDialog> cancel([](GeneralSettingsDialog &dialog) { dialog.reject(); });

    QTest::keyClick(window().listView(), Qt::Key_C);

    EXPECT_THAT(prompter.textsOf(UserPrompter::Kind::Error),
                ElementsAre(QStringLiteral("At least ONE mailbox needs to be checked.")));
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(listedRows(), 0);
}

TEST_F(MainWindowTest, AMailboxSetUpInTheGeneralSettingsCanBeChecked)
{
    const Pop3Account account =
        dovecot().addUser(dovecot().freshUserName(QStringLiteral("setup")), QStringLiteral("pw"), testMessages(2));
    start();
    ModalAnswerer<GeneralSettingsDialog> fillIn([&](GeneralSettingsDialog &dialog) {
        MailboxesPage *page = dialog.mailboxesPage();
        // Mailbox slot 3 is filled in and made the preferred one, and the window must pick that
        // slot for its next check.
        page->serverEdit(3)->setText(dovecot().plainServer());
        page->mailboxEdit(3)->setText(account.userName);
        page->passwordEdit(3)->setText(QStringLiteral("pw"));
        page->preferredButton(3)->click();
        dialog.accept();
    });

    QTest::mouseClick(buttons().btOptions(), Qt::LeftButton);
    QTest::mouseClick(window().settingsDropDown()->btGeneral(), Qt::LeftButton);
    ASSERT_EQ(fillIn.count(), 1);
    EXPECT_EQ(context().mail().checkRun().currentMailbox(), 3) << "the window takes the dialog's preferred mailbox";

    window().btListClick();

    EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_EQ(listedRows(), 2);
    // The check logs in with the user entered in the dialog and lists both messages without any
    // prompt.
    EXPECT_EQ(context().mail().client().userName(), account.userName);
}

TEST_F(MainWindowTest, AutomaticCheckingShowsTheCountdownInTheCaption)
{
    store->setFlag(QStringLiteral("General"), QStringLiteral("Automatic"), true);
    store->setInteger(QStringLiteral("General"), QStringLiteral("Minutes"), 1);
    start();

    // With 1 minute the caption uses the singular "minute", and the title label repeats the window
    // title.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tarnwell - next e-mail check in 1 minute"));
    EXPECT_EQ(buttons().titleLabel()->text(), window().windowTitle());
    EXPECT_TRUE(context().schedule().automaticChecking().isTicking());

    // Turning automatic checking off brings back the plain title and stops the tick.
    window().UpdateAutomaticCaptions(false, 1);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tarnwell"));
    EXPECT_FALSE(context().schedule().automaticChecking().isTicking());
}

TEST_F(MainWindowTest, TheGeneralSettingsPauseTheCheckTickAndRestoreItFromTheOptions)
{
    store->setFlag(QStringLiteral("General"), QStringLiteral("Automatic"), true);
    store->setInteger(QStringLiteral("General"), QStringLiteral("Minutes"), 4);
    start();
    bool tickDuring = true;
    ModalAnswerer<GeneralSettingsDialog> cancel([&](GeneralSettingsDialog &dialog) {
        // Read while the dialog is open, so it shows whether the tick is paused during it.
        tickDuring = context().schedule().automaticChecking().isTicking();
        dialog.reject();
    });

    window().btGeneralClick();

    EXPECT_FALSE(tickDuring);
    // After cancelling, the tick runs again with the full stored 4 minutes, and the caption uses
    // the plural.
    EXPECT_TRUE(context().schedule().automaticChecking().isTicking());
    EXPECT_EQ(context().schedule().automaticChecking().minutesToNextCheck(), 4);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tarnwell - next e-mail check in 4 minutes"));
}

TEST_F(MainWindowTest, TheWindowTakesTheAutomaticChoiceAndMinutesOfTheConfirmedDialog)
{
    start();
    ModalAnswerer<GeneralSettingsDialog> automatic([](GeneralSettingsDialog &dialog) {
        dialog.automaticPage()->rbAuto()->setChecked(true);
        dialog.automaticPage()->nMinutes()->setValue(7);
        // Accepting the dialog switches on automatic checking every 7 minutes.
        dialog.accept();
    });

    window().btGeneralClick();

    ASSERT_EQ(automatic.count(), 1);
    EXPECT_TRUE(context().schedule().automaticChecking().isTicking());
    EXPECT_EQ(context().schedule().automaticChecking().minutesToNextCheck(), 7);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tarnwell - next e-mail check in 7 minutes"));
    EXPECT_TRUE(context().general().options().automatic);
    // The minutes are written to the store as text.
    EXPECT_EQ(store->text(QStringLiteral("General"), QStringLiteral("Minutes")), QStringLiteral("7"));
}

TEST_F(MainWindowTest, TheGeneralOptionsAreSavedOnceMoreWhenTheProgramEnds)
{
    start();
    // As a deletion run leaves the counter.
    context().general().options().count = QStringLiteral("12");
    window().btExitClick();
    // Resetting the session ends the program, and the options are then saved again with the
    // counter of 12.
    session.reset();
    EXPECT_EQ(store->text(QStringLiteral("General"), QStringLiteral("Count")), QStringLiteral("12"));
}

} // namespace

} // namespace tarnwell::test
