/*
 * Exercises deleting marked messages from the server, through key D, the delete button and the
 * delete-marked action. listThree lists three dovecot messages, which the default options all mark
 * for deletion, and then changes row 1 to a question mark, leaving rows 0 and 2 marked. The
 * prompter's answer to the confirmation decides whether anything is removed. left() counts what
 * remains on the dovecot server.
 */
#include "MainWindowFixture.h"

#include "support/pop3/TestMessages.h"

#include "accounts/GeneralOptions.h"
#include "app/widgets/ElidedLabel.h"
#include "app/widgets/MainActions.h"
#include "base/Mark.h"
#include "mail/DeletionRun.h"
#include "mail/widgets/TfrmRetrieving.h"

#include <QTest>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The test messages' subjects end in digits: the default options mark them all.
class MainWindowDeletionTest : public MainWindowFixture
{
protected:
    // Rows 0 and 2 stay marked for deletion, so a confirmed deletion removes two of the three
    // messages.
    void listThree()
    {
        account = mailbox(1, testMessages(3));
        start();
        context().general().options().launch = false;
        QTest::mouseClick(buttons().btList(), Qt::LeftButton);
        ASSERT_EQ(listedRows(), 3);
        ASSERT_THAT(marks(), ElementsAre(kDeleteMark, kDeleteMark, kDeleteMark));
        context().mail().list().setMark(1, kQuestionMark);
    }

    // Messages still held by dovecot for this account.
    int left() { return int(dovecot().messages(account).size()); }

    Pop3Account account;
};

TEST_F(MainWindowDeletionTest, KeyDAsksThenDeletesTheMarkedAndListsWhatIsLeft)
{
    listThree();
    // Answers the next confirmation with yes.
    prompter.setNextConfirmation(true);
    // Key D acts on release, on the list view.
    QTest::keyRelease(window().listView(), Qt::Key_D);

    EXPECT_THAT(prompter.texts(), ElementsAre(QStringLiteral("Really delete 2 messages from server?")));
    EXPECT_EQ(left(), 1);
    ASSERT_EQ(listedRows(), 1);
    // Only message 2 survives, the row that was re-marked with a question mark.
    EXPECT_EQ(cell(0, 0), QStringLiteral("Message 2"));
    EXPECT_EQ(window().statusPanel2()->text(), QStringLiteral("There were 2 messages deleted"));
    // The count option holds the running total of deleted messages, here 2.
    EXPECT_EQ(context().general().options().count, QStringLiteral("2"));
    // The two deleted messages are kept in the recycle bin.
    EXPECT_EQ(context().recycleBin().messages().size(), 2);
    EXPECT_TRUE(buttons().btList()->isEnabled());
    EXPECT_EQ(buttons().btExit()->text(), QStringLiteral("E&xit"));
    EXPECT_FALSE(session->progress().isVisible());
}

TEST_F(MainWindowDeletionTest, NoToTheQuestionLeavesEverything)
{
    listThree();
    // The prompter's confirmation was not set to yes in this test, so the question is answered No.
    QTest::mouseClick(buttons().btDelete(), Qt::LeftButton); // answered No
    EXPECT_EQ(left(), 3);
    EXPECT_EQ(listedRows(), 3);
    EXPECT_EQ(context().general().options().count, QStringLiteral("0"));
}

TEST_F(MainWindowDeletionTest, NothingMarkedIsSaidOnce)
{
    listThree();
    // Reset clears every mark, so the action below finds nothing to delete.
    window().ResetButtonClick();
    window().actions().deleteMarked()->trigger();
    // A single prompt: the nothing-marked notice, with no confirmation asked.
    EXPECT_THAT(prompter.texts(), ElementsAre(QString::fromLatin1(DeletionRun::kNothingMarked)));
    EXPECT_EQ(left(), 3);
}

} // namespace

} // namespace tarnwell::test
