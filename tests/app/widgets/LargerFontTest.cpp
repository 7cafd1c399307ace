// With a desktop font half as large again, the windows of described sizes make room
// for their texts: the status bar's hint and every page tab show whole; at the usual
// font the sizes stay the described ones.
#include "MainWindowFixture.h"

#include "app/widgets/ElidedLabel.h"
#include "platform/RegionalFormats.h"
#include "rules_ui/TfrmOptionsMain.h"
#include "statistics/widgets/ActivityChartWindow.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

namespace tarnwell::test {
namespace {

class LargerFontTest : public MainWindowFixture
{
protected:
    ~LargerFontTest() override
    {
        session.reset();
        QApplication::setFont(m_usual);
    }

    void useFont(double factor)
    {
        QFont font = m_usual;
        font.setPointSizeF(m_usual.pointSizeF() * factor);
        QApplication::setFont(font);
    }

    // Every tab shows without the scroll arrows.
    static void expectWholeTabs(QWidget &window, QTabWidget &pages)
    {
        window.show();
        QApplication::processEvents();
        EXPECT_LE(pages.tabBar()->sizeHint().width(), pages.tabBar()->width()) << window.windowTitle().toStdString();
    }

private:
    QFont m_usual = QApplication::font();
};

TEST_F(LargerFontTest, AtTheUsualFontTheDescribedSizesHold)
{
    start();
    EXPECT_EQ(window().statusPanel1()->width(), TfrmMain::kStatusPanel1Width);
    EXPECT_EQ(session->spamSettings().size(), QSize(760, 520));
    expectWholeTabs(session->spamSettings(), *session->spamSettings().pages());
    session->spamSettings().hide();
}

TEST_F(LargerFontTest, ALargerFontWidensWhatWouldCutItsText)
{
    useFont(1.5);
    start();
    ElidedLabel *hint = window().statusPanel1();
    EXPECT_GT(hint->width(), TfrmMain::kStatusPanel1Width);
    EXPECT_EQ(hint->shownText(), hint->text());

    TfrmOptionsMain &spam = session->spamSettings();
    EXPECT_GT(spam.width(), 760);
    EXPECT_EQ(spam.height(), 520);
    expectWholeTabs(spam, *spam.pages());
    spam.hide();

    const RegionalFormats formats;
    ActivityChartWindow charts(formats, prompter, QDateTime::currentDateTime());
    expectWholeTabs(charts, *charts.pages());
}

} // namespace
} // namespace tarnwell::test
