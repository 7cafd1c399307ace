/*
 * Tests ServerOperation, the guard that a server conversation goes through. claim returns a Claim
 * that tests true only while no other claim is alive, and the claim is released when it goes out
 * of scope. talk runs a callable while the operation is busy and automatic checking is paused, and
 * shows progress only when the window is shown. It returns a null string on success, or a failure
 * text that is shown as an error after the return to idle. The fixture writes each signal into
 * seen, in order.
 */
#include "support/RecordingPrompter.h"

#include "mail/AutomaticChecking.h"
#include "mail/ServerOperation.h"
#include "mail/WindowPresence.h"
#include "platform/pop3/Pop3Client.h"

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Window final : WindowPresence
{
    // Whether the window counts as visible; it decides whether talk shows a progress dialog.
    bool shown = true;
    bool isShown() const override { return shown; }
};

// Any operation as a second user of the core sees it: the claim, the busy state
// and its seen, the pause of automatic checking, cancel and the failure message.
class ServerOperationTest : public ::testing::Test
{
protected:
    ServerOperationTest()
    {
        client.setServer(QStringLiteral("pop.example.com"));
        client.setUserName(QStringLiteral("joe"));
        operation.setWindow(&window);
        QObject::connect(&operation, &ServerOperation::busyChanged, &operation, [this](bool busy) {
            seen << (busy ? QStringLiteral("busy") : QStringLiteral("idle"));
            // Records how many prompts exist when busy changes; the last value, taken at idle, is
            // what the failure test checks.
            messagesWhenIdle = prompter.texts().size();
        });
        QObject::connect(&operation, &ServerOperation::progressShown, &operation,
                         [this](const QString &title, const QString &server, const QString &userName) {
                             seen << QStringLiteral("shown %1 %2 %3").arg(title, server, userName);
                         });
        QObject::connect(&operation, &ServerOperation::progressHidden, &operation,
                         [this] { seen << QStringLiteral("hidden"); });
        QObject::connect(&operation, &ServerOperation::canceled, &operation,
                         [this] { seen << QStringLiteral("canceled"); });
    }

    RecordingPrompter prompter;
    Pop3Client client;
    AutomaticChecking automatic;
    Window window;
    ServerOperation operation{client, automatic, prompter};
    QStringList seen;
    // -1 until busyChanged first fires.
    qsizetype messagesWhenIdle = -1;
};

TEST_F(ServerOperationTest, OneOperationAtATime)
{
    {
        // The inner scope ends the first claim, which releases the operation.
        const ServerOperation::Claim check = operation.claim();
        ASSERT_TRUE(check);
        EXPECT_TRUE(operation.isRunning());
        const ServerOperation::Claim deletion = operation.claim();
        // A second claim while one is alive tests false.
        EXPECT_FALSE(deletion) << "a deletion started during a check is ignored";
        EXPECT_TRUE(operation.isRunning()) << "the ignored start leaves the running one alone";
    }
    EXPECT_FALSE(operation.isRunning());
    EXPECT_TRUE(operation.claim());
}

TEST_F(ServerOperationTest, BusyWithTheTickPausedWhileTalkingThenIdle)
{
    // Automatic checking is switched on so that its pause during talk can be observed.
    automatic.setEnabled(true, 10);
    const ServerOperation::Claim claim = operation.claim();
    bool busyDuring = false;
    bool tickingDuring = true;

    const QString failure = operation.talk(QStringLiteral("Deleting"), [&] {
        busyDuring = operation.isBusy();
        tickingDuring = automatic.isTicking();
        return true;
    });

    EXPECT_TRUE(failure.isNull());
    EXPECT_TRUE(busyDuring);
    EXPECT_FALSE(tickingDuring);
    EXPECT_FALSE(operation.isBusy());
    EXPECT_TRUE(automatic.isTicking());
    // Progress is shown after busy and hidden before idle.
    EXPECT_THAT(seen, ElementsAre("busy", "shown Deleting pop.example.com joe", "hidden", "idle"));
}

TEST_F(ServerOperationTest, NobodyLookingSeesNoProgressDialog)
{
    window.shown = false;
    // With the window hidden during an unattended check, talk emits no "shown" event.
    automatic.setUnattendedCheck(true);
    const ServerOperation::Claim claim = operation.claim();

    EXPECT_TRUE(operation.talk(QStringLiteral("Deleting"), [] { return true; }).isNull());

    EXPECT_THAT(seen, ElementsAre("busy", "hidden", "idle"));
}

TEST_F(ServerOperationTest, ACancelDropsWhatWasGatheredAndIsIdleAtOnce)
{
    const ServerOperation::Claim claim = operation.claim();
    bool busyAfterCancel = true;

    const QString failure = operation.talk(QStringLiteral("Deleting"), [&] {
        // Cancel inside the callable emits canceled and goes idle at once, before talk returns.
        operation.cancel();
        busyAfterCancel = operation.isBusy();
        return true;
    });

    // The callable reported success, so talk returns no failure even though it was canceled.
    EXPECT_TRUE(failure.isNull());
    EXPECT_FALSE(busyAfterCancel);
    EXPECT_THAT(seen, ElementsAre("busy", "shown Deleting pop.example.com joe", "canceled", "hidden", "idle"));
    seen.clear();
    operation.cancel();
    // A cancel with nothing busy emits no signals.
    EXPECT_THAT(seen, IsEmpty()) << "a cancel with nothing busy changes nothing";
}

TEST_F(ServerOperationTest, AFailureIsShownAfterTheReturnToIdle)
{
    const ServerOperation::Claim claim = operation.claim();

    const QString failure = operation.talk(QStringLiteral("Deleting"), [] { return false; });

    // A callable that returns false yields a non-empty failure text, which is also the single
    // error prompt.
    ASSERT_FALSE(failure.isEmpty());
    EXPECT_THAT(prompter.textsOf(UserPrompter::Kind::Error), ElementsAre(failure));
    // Zero prompts at idle means the error box appeared only after the operation went idle.
    EXPECT_EQ(messagesWhenIdle, 0) << "the window is idle before the message box appears";
    EXPECT_FALSE(operation.isBusy());
}

} // namespace

} // namespace tarnwell::test
