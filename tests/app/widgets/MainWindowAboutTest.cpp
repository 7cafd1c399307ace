/*
 * Checks that the About and Blammo buttons in the settings drop-down open the AboutBox on the
 * About and BustASpam pages, that automatic checking pauses while the box is open and resumes when
 * it closes, and that General/Points is left stored as 0.
 */
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"

#include "about/widgets/AboutBox.h"
#include "app/widgets/SettingsDropDown.h"

#include <QTabWidget>
#include <QTest>

namespace tarnwell::test {

namespace {

using MainWindowAboutTest = MainWindowFixture;

TEST_F(MainWindowAboutTest, AboutAndSmashItOpenTheAboutBoxOnTheirPages)
{
    // Automatic mode is on, so a countdown is running that the open box can be seen to pause.
    store->setFlag(QStringLiteral("General"), QStringLiteral("Automatic"), true);
    start();
    QList<int> pages;
    QList<bool> tickRunning;
    for (PictureButton *button : {window().settingsDropDown()->btAbout(), window().settingsDropDown()->btBlammo()}) {
        // One answerer a box: the second box may be made where the first one was.
        ModalAnswerer<AboutBox> look([&](AboutBox &box) {
            pages << box.pages()->currentIndex();
            tickRunning << context().schedule().automaticChecking().isTicking();
            box.reject();
        });
        // The Options button opens the drop-down first, each time round the loop.
        QTest::mouseClick(buttons().btOptions(), Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    EXPECT_EQ(pages, (QList<int>{int(AboutBox::Page::About), int(AboutBox::Page::BustASpam)}));
    EXPECT_EQ(tickRunning, (QList<bool>{false, false})) << "no automatic check starts while the box is open";
    EXPECT_TRUE(context().schedule().automaticChecking().isTicking()) << "and the countdown goes on afterwards";
    // The default of -1 applies only if the key is absent, so a 0 means the value was stored.
    EXPECT_EQ(store->integer(QStringLiteral("General"), QStringLiteral("Points"), -1), 0);
}

} // namespace

} // namespace tarnwell::test
