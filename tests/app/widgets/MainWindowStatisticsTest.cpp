/*
 * Checks that the statistics entry dialog opens with the stored log path, both from the settings
 * drop-down's Stats button and from the Activity Log page of the General settings dialog. Both
 * ModalAnswerers stay alive across both paths, so the statistics answerer counts two openings, the
 * second one opened from inside the General dialog.
 */
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"

#include "accounts/widgets/ActivityLogPage.h"
#include "accounts/widgets/GeneralSettingsDialog.h"
#include "app/widgets/SettingsDropDown.h"
#include "statistics/widgets/StatisticsCommand.h"
#include "statistics/widgets/StatisticsEntryDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tarnwell::test {

namespace {

using MainWindowStatisticsTest = MainWindowFixture;

TEST_F(MainWindowStatisticsTest, StatsAndViewStatisticsOpenTheEntryDialogWithTheStoredLog)
{
    // The log path is put in the store before start(), so the window starts with it already set.
    store->setText(QStringLiteral("General"), QStringLiteral("Logfile"), home.file("activity.txt"));
    start();
    QStringList paths;
    ModalAnswerer<StatisticsEntryDialog> look([&](StatisticsEntryDialog &dialog) {
        paths << dialog.edPath()->text();
        dialog.reject();
    });
    QTest::mouseClick(buttons().btOptions(), Qt::LeftButton);
    QTest::mouseClick(window().settingsDropDown()->btStats(), Qt::LeftButton);
    // The dialog shows exactly the stored path.
    EXPECT_EQ(paths, QStringList{home.file("activity.txt")});

    // From the General settings' "Activity Log" page, over that dialog.
    ModalAnswerer<GeneralSettingsDialog> general([&](GeneralSettingsDialog &dialog) {
        // Opens the statistics dialog on top of the General dialog; the first answerer is still
        // alive, so it answers this one as well.
        dialog.activityLogPage()->btStats()->click();
        dialog.reject();
    });
    QTest::mouseClick(buttons().btOptions(), Qt::LeftButton);
    QTest::mouseClick(window().settingsDropDown()->btGeneral(), Qt::LeftButton);
    EXPECT_EQ(general.count(), 1);
    EXPECT_EQ(look.count(), 2);
    // Once both dialogs are closed, the statistics command is no longer busy.
    EXPECT_FALSE(window().statisticsCommand().isBusy());
}

} // namespace

} // namespace tarnwell::test
