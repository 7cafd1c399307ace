/*
 * Checks how the main window lays out its list columns and status bar at three window widths, then
 * checks column-width memory, button tool tips and the mark tool tips. The parameterised fixture
 * fills the list with three rows that share a subject but differ in size and date, so the texts in
 * columns 3 and 4 differ in width from row to row. Each parameterised test first resizes the
 * window and pumps events, so the layout has settled before any geometry is read. The drag,
 * tool-tip and hover tests use the plain fixture and call start() themselves.
 */
#include "MainWindowFixture.h"

#include "app/widgets/ElidedLabel.h"
#include "app/widgets/SettingsDropDown.h"
#include "base/Mark.h"
#include "mail/MessageListModel.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

#include <gmock/gmock.h>

#include <ostream>

namespace tarnwell::test {

namespace {

// Far longer than the second status panel at the two narrower widths, so those runs must elide it;
// at 1280 it fits whole.
const QString kLongStatus = QStringLiteral(
    "The server pop.mail.example.com answered: -ERR [SYS/TEMP] The mailbox is locked by another session, try again "
    "in a few minutes");

// The parameter is the window width in pixels; the values come from INSTANTIATE_TEST_SUITE_P
// further down.
class MainWindowLayoutTest : public MainWindowFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // start() comes first, because the rows go into the context's mail list, which the window
        // shows.
        start();
        for (int i = 0; i < 3; ++i) {
            MessageRow row;
            row.subject = "Minutes of Tuesday's meeting and the plans for the spring";
            row.sender = "anna.berg@example.org";
            row.realName = "Anna Berg";
            // Row 1 gets a far larger size than the other two, so the size texts are not all the
            // same length.
            row.size = i == 1 ? 10485760 : 2786;
            row.date = i == 2 ? "30 Sep 2024 23:59:59" : "4 Mar 2024 08:12:44";
            context().mail().list().append(row);
        }
        // Every row is appended first and then flushed once, before any test measures the view.
        context().mail().list().flush();
    }

    void resizeTo(int width)
    {
        // The height stays at 440 and only the width varies; processEvents lets the queued resize
        // handling run before the caller reads geometry.
        window().resize(width, 440);
        QCoreApplication::processEvents();
    }

    QHeaderView *header() { return window().listView()->header(); }
    // Measures the viewport rather than the view, so the frame and any scroll bar are not counted
    // in the width the columns must fit.
    int listWidth() { return window().listView()->viewport()->width(); }
};

TEST_P(MainWindowLayoutTest, EveryColumnIsInSightAndTheSubjectTakesTheRest)
{
    resizeTo(GetParam());
    // An assert, because a width the window refuses would make every later check meaningless; 476
    // equals the minimum width that MainWindowTest expects.
    ASSERT_EQ(window().width(), GetParam());

    // The right edge of section 4 in viewport coordinates; sectionViewportPosition allows for
    // horizontal scrolling, so a value larger than listWidth() means the column is cut off.
    const int dateEnd = header()->sectionViewportPosition(4) + header()->sectionSize(4);
    EXPECT_LE(dateEnd, listWidth()) << "the Date column is cut";
    const QFontMetrics metrics = window().listView()->fontMetrics();
    for (int row = 0; row < 3; ++row) {
        for (int column : {3, 4}) {
            const QString text = cell(row, column);
            // Strict less-than, so every size and date text is narrower than its section, and not
            // merely equal to it.
            EXPECT_LT(metrics.horizontalAdvance(text), header()->sectionSize(column)) << text.toStdString();
        }
    }
    // These lower bounds must hold even at 476, where the other columns are allowed to shrink.
    EXPECT_GE(header()->sectionSize(4), 130);
    EXPECT_GE(header()->sectionSize(3), 40);
    EXPECT_GE(header()->sectionSize(0), ColumnFit::kMinSubject);
    // At 640 and wider, the columns must fill the viewport exactly, and Sender and Real name keep
    // their defaults of 140 and 120; only the 476 run may take width from them.
    if (GetParam() >= 640) {
        EXPECT_EQ(dateEnd, listWidth()) << "no gap after the last column";
        EXPECT_EQ(header()->sectionSize(1), 140);
        EXPECT_EQ(header()->sectionSize(2), 120);
    }
    if (GetParam() == 1280) {
        // The other four columns take 140 + 120 + 40 + 130 = 430, so at 1280 the Subject column
        // gets the remainder, which is more than 640.
        EXPECT_GT(header()->sectionSize(0), 640) << "the extra width goes to the Subject";
    }
}

TEST_P(MainWindowLayoutTest, TheStatusPanelsNeverOverlapAndALongTextEndsInAnEllipsis)
{
    resizeTo(GetParam());
    window().showStatus(kLongStatus);
    // Lets the labels lay themselves out again after the new text before any geometry is read.
    QCoreApplication::processEvents();

    ElidedLabel *panel1 = window().statusPanel1();
    ElidedLabel *panel2 = window().statusPanel2();
    QStatusBar *bar = window().statusBar();
    // Panel 1 keeps its fixed width at every window width, so all shrinking falls on panel 2.
    EXPECT_EQ(panel1->width(), TfrmMain::kStatusPanel1Width);
    EXPECT_FALSE(panel1->geometry().intersects(panel2->geometry()));
    EXPECT_TRUE(bar->rect().contains(panel1->geometry()));
    EXPECT_TRUE(bar->rect().contains(panel2->geometry()));
    // Checked only when the status bar has a size grip and that grip is visible.
    if (const QSizeGrip *grip = bar->findChild<QSizeGrip *>(); grip && grip->isVisible()) {
        EXPECT_FALSE(grip->geometry().intersects(panel2->geometry()));
    }

    // text() keeps the full string, while shownText() is what the panel actually draws.
    EXPECT_EQ(panel2->text(), kLongStatus) << "the whole text stays the panel's text";
    const QString shown = panel2->shownText();
    EXPECT_LE(panel2->fontMetrics().horizontalAdvance(shown), panel2->contentsRect().width());
    if (GetParam() < 1280) {
        // The shown text is a prefix plus a single ellipsis character; chopped(1) drops that
        // character, so the rest must be the start of the full text.
        EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
        EXPECT_TRUE(kLongStatus.startsWith(shown.chopped(1)));
    } else {
        EXPECT_EQ(shown, kLongStatus);
    }
    // The fixed-width hint panel is never elided.
    EXPECT_EQ(panel1->shownText(), panel1->text()) << "the hint fits its panel";
}

// 476 is the window's minimum width, 640 its default width, and 1280 is wide enough for the long
// status to fit.
INSTANTIATE_TEST_SUITE_P(Widths, MainWindowLayoutTest, ::testing::Values(476, 640, 1280));

using MainWindowColumnsTest = MainWindowFixture;

// Section 2 is dragged to 150. The narrow window then takes width from sections 2 and 1, and
// widening the window again must give back both the dragged 150 and the default 140.
TEST_F(MainWindowColumnsTest, ADraggedColumnKeepsItsWidthWhenTheWindowNarrowsAndWidensAgain)
{
    start();
    QHeaderView *header = window().listView()->header();
    header->resizeSection(2, 150);

    window().resize(476, 440);
    QCoreApplication::processEvents();
    EXPECT_LT(header->sectionSize(2), 150) << "a narrow window takes width from Real name";
    EXPECT_LT(header->sectionSize(1), 140) << "and from Sender";

    window().resize(900, 440);
    QCoreApplication::processEvents();
    EXPECT_EQ(header->sectionSize(1), 140);
    EXPECT_EQ(header->sectionSize(2), 150);
    // The four non-Subject widths add up to 140 + 150 + 40 + 130 = 460, and the Subject column
    // takes whatever viewport width is left.
    EXPECT_EQ(header->sectionSize(0), window().listView()->viewport()->width() - 140 - 150 - 40 - 130);
}

TEST_F(MainWindowColumnsTest, EveryButtonExplainsItselfAndNamesItsKey)
{
    start();
    // Each button's tool tip must name its access key; for the mark button only the prefix "(M" is
    // required.
    const std::pair<PictureButton *, const char *> withKeys[] = {
        {buttons().btList(), "(C)"},   {buttons().btExit(), "(X)"},   {buttons().btMark(), "(M"},
        {buttons().btDelete(), "(D)"}, {buttons().btRemark(), "(A)"}, {buttons().btResetAll(), "(R)"},
        {buttons().btLaunch(), "(L)"},
    };
    QStringList tips;
    for (const auto &[button, key] : withKeys) {
        EXPECT_THAT(button->toolTip().toStdString(), ::testing::HasSubstr(key)) << button->objectName().toStdString();
        tips << button->toolTip();
    }
    tips << buttons().btOptions()->toolTip();
    for (QObject *child : window().settingsDropDown()->children())
        if (auto *button = qobject_cast<PictureButton *>(child))
            tips << button->toolTip();
    // 7 keyed buttons plus btOptions plus the PictureButton children of the drop-down must make
    // 16, so the drop-down must hold 8 of them.
    ASSERT_EQ(tips.size(), 16); // "Reset demo" among them, shown on the demo mailbox
    for (const QString &tip : tips)
        EXPECT_FALSE(tip.isEmpty());
    tips.removeDuplicates();
    // After removeDuplicates the count is still 16 only if no two tool tips are the same.
    EXPECT_EQ(tips.size(), 16) << "each button says what it does";
}

TEST_F(MainWindowColumnsTest, TheMarkPictureNamesTheMarkOnHover)
{
    start();
    // kNoMark is included, so even an unmarked row must give its own description.
    const QList<int> marks = {kDeleteMark, kQuestionMark, kBlacklistMark, kFirstFriendImage, kNoMark};
    for (int mark : marks) {
        MessageRow row;
        row.subject = "A subject";
        row.mark = mark;
        context().mail().list().append(row);
    }
    context().mail().list().flush();
    MessageListView *view = window().listView();

    QStringList names;
    for (int r = 0; r < marks.size(); ++r) {
        const QRect cell = view->visualRect(context().mail().list().index(r, MessageListModel::SubjectColumn));
        // The hover point is 10 px inside the left edge of the Subject cell, at the vertical
        // middle of the row.
        const QPoint overPicture(cell.left() + 10, cell.center().y());
        QHelpEvent hover(QEvent::ToolTip, overPicture, view->viewport()->mapToGlobal(overPicture));
        // sendEvent is synchronous, so by the next line QToolTip::text() already holds whatever
        // the viewport showed for this event.
        QCoreApplication::sendEvent(view->viewport(), &hover);
        EXPECT_EQ(QToolTip::text(), StateImages::describe(marks.at(r))) << "row " << r;
        names << QToolTip::text();
    }
    // Closes the tool tip the last hover left open.
    QToolTip::hideText();
    names.removeDuplicates();
    // Every mark, including "no mark", must give a description that differs from all the others.
    EXPECT_EQ(names.size(), marks.size()) << "every kind of mark has its own name";
}

} // namespace

} // namespace tarnwell::test
