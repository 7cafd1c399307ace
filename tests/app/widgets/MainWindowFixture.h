#pragma once

#include "MailboxSetup.h"

#include "support/RecordingAlarm.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"
#include "support/pop3/DovecotServer.h"

#include "app/ApplicationContext.h"
#include "app/widgets/DesktopSession.h"
#include "app/widgets/MainButtonPanel.h"
#include "app/widgets/MessageListView.h"
#include "app/widgets/PictureButton.h"
#include "app/widgets/TfrmMain.h"
#include "mail/MessageListModel.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tarnwell::test {

// The desktop program's windows over a fresh home, with message boxes and the alarm
// recorded.
class MainWindowFixture : public HomeTest
{
protected:
    ~MainWindowFixture() override { session.reset(); }

    void start(const QString &guideFolder = {})
    {
        session = std::make_unique<DesktopSession>(
            folder, *store, prompter,
            DesktopSession::Options{.splash = false, .singleInstance = false, .guideFolder = guideFolder});
        session->setAlarmOutput(std::make_unique<RecordingAlarmOutput>(alarm), std::make_unique<RecordingBeep>(alarm));
        ASSERT_TRUE(session->start());
    }

    DovecotServer &dovecot() { return runningDovecot(); }

    // A new dovecot user with these messages, stored as mailbox `slot`; done before
    // start(), since the program reads the mailbox list when it starts.
    Pop3Account mailbox(int slot, const QList<QByteArray> &messages, const QString &password = QStringLiteral("pw"))
    {
        return storeDovecotMailbox(*store, slot, messages, QStringLiteral("win"), password);
    }

    // The test messages' subjects ("Message 1", ...) end with digits, which the
    // subject spelling check marks; tests of other things turn it off.
    void turnSpellingOff() { context().rules().spamOptions().spellOn = false; }

    TfrmMain &window() { return session->mainWindow(); }
    MainButtonPanel &buttons() { return *window().buttons(); }
    ApplicationContext &context() { return session->context(); }
    int listedRows() { return window().listView()->model()->rowCount(); }
    QString cell(int row, int column) { return window().listView()->model()->index(row, column).data().toString(); }
    // The mark of every row of the message list.
    QList<int> marks()
    {
        QList<int> result;
        for (int row = 0; row < context().mail().list().count(); ++row)
            result.append(context().mail().list().mark(row));
        return result;
    }

    // Photographs a window when TARNWELL_SCREENSHOT_DIR names a folder, for looking at.
    static void photograph(QWidget &widget, const QString &name)
    {
        const QString folder = qEnvironmentVariable("TARNWELL_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            widget.grab().save(QDir(folder).filePath(name));
    }

    DataFolder folder = home.folder();
    std::unique_ptr<SettingsStore> store = home.settings();
    RecordingPrompter prompter;
    AlarmCalls alarm;
    std::unique_ptr<DesktopSession> session;
};

} // namespace tarnwell::test
