/*
 * Tests the retrieving dialog: a fixed-size, non-modal window with a cancel button. showFor fills
 * the server and mailbox lines, resets what an earlier use left behind and starts a timed picture
 * animation, and hiding the dialog stops the animation. The message label and progress bar follow
 * the listing, and clicking the button emits cancelRequested.
 */
#include "mail/widgets/TfrmRetrieving.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tarnwell {

namespace {

TEST(TfrmRetrievingTest, IsAFixedDialogWithItsCaptionAndCancelButton)
{
    TfrmRetrieving dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Retrieving ..."));
    EXPECT_EQ(dialog.size(), QSize(461, 209));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.isModal()) << "the main window and its Cancel stay usable";
    EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("Click to cancel"));
}

TEST(TfrmRetrievingTest, ShowingFillsTheLinesAndStartsTheAnimation)
{
    TfrmRetrieving dialog;
    // This state is set before showFor so the test can see showFor clear it: the message is
    // emptied, the bar is hidden and the title is reset.
    dialog.setMessage(QStringLiteral("left over"));
    dialog.showBar(10, 4);
    dialog.setTitle(QStringLiteral("something else"));

    dialog.showFor(QStringLiteral("pop.example.com"), QStringLiteral("joe"));

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.serverLine()->text(), QStringLiteral("pop.example.com"));
    EXPECT_EQ(dialog.mailboxLine()->text(), QStringLiteral("joe"));
    EXPECT_EQ(dialog.titleLabel()->text(), QStringLiteral("Retrieving messages ... standby"));
    EXPECT_TRUE(dialog.messageLabel()->text().isEmpty());
    EXPECT_TRUE(dialog.bar()->isHidden());
    EXPECT_TRUE(dialog.isAnimating());
    EXPECT_FALSE(dialog.picture()->pixmap().isNull()) << "the animation frames are among the program's pictures";

    dialog.hide();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isAnimating());
}

// Fires the animation timer once, as its interval running out would.
void tick(const TfrmRetrieving &dialog)
{
    // animation() hands out a const reference, hence the cast. Sending a QTimerEvent with the
    // timer's id makes QTimer emit timeout at once, without waiting out the interval. The timer
    // must be active to have an id, so the dialog has to be shown first.
    QTimer &timer = const_cast<QTimer &>(dialog.animation());
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

TEST(TfrmRetrievingTest, TheAnimationStepsThroughTenFramesEveryThreeHundredMilliseconds)
{
    TfrmRetrieving dialog;
    dialog.showFor(QStringLiteral("s"), QStringLiteral("u"));
    ASSERT_TRUE(dialog.animation().isActive());
    EXPECT_EQ(dialog.animation().interval(), TfrmRetrieving::kFrameMs);

    QList<QImage> pictures{dialog.picture()->pixmap().toImage()};
    // One full cycle: frame() runs 1 to kFrames-1 and then wraps to 0. With ten frames, step 10
    // gives 0, so the last picture must equal the first.
    for (int step = 1; step <= TfrmRetrieving::kFrames; ++step) {
        tick(dialog);
        EXPECT_EQ(dialog.frame(), step % TfrmRetrieving::kFrames);
        pictures.append(dialog.picture()->pixmap().toImage());
    }
    EXPECT_EQ(pictures.last(), pictures.first()) << "after ten frames the first comes round again";
    // Compares every pair among the first kFrames pictures, so no two frames may look alike.
    for (int a = 0; a < TfrmRetrieving::kFrames; ++a)
        for (int b = a + 1; b < TfrmRetrieving::kFrames; ++b)
            EXPECT_NE(pictures.at(a), pictures.at(b)) << "frames " << a << " and " << b << " look the same";

    dialog.hide();
    EXPECT_FALSE(dialog.animation().isActive());
}

TEST(TfrmRetrievingTest, ShowsTheProgressOfTheListing)
{
    TfrmRetrieving dialog;
    dialog.showFor(QStringLiteral("s"), QStringLiteral("u"));

    dialog.setMessage(QStringLiteral("Message 3 of 8"));
    // showBar takes the maximum first and then the value, as the checks below show.
    dialog.showBar(8, 3);
    EXPECT_EQ(dialog.messageLabel()->text(), QStringLiteral("Message 3 of 8"));
    EXPECT_FALSE(dialog.bar()->isHidden());
    EXPECT_EQ(dialog.bar()->maximum(), 8);
    EXPECT_EQ(dialog.bar()->value(), 3);

    dialog.hideBar();
    EXPECT_TRUE(dialog.bar()->isHidden());
}

TEST(TfrmRetrievingTest, ClickToCancelAsksForTheCancel)
{
    TfrmRetrieving dialog;
    dialog.showFor(QStringLiteral("s"), QStringLiteral("u"));
    QSignalSpy cancel(&dialog, &TfrmRetrieving::cancelRequested);

    // The click goes to the real button, so the button's signal must reach cancelRequested exactly
    // once.
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);

    EXPECT_EQ(cancel.count(), 1);
}

} // namespace

} // namespace tarnwell
