#include "MainWindowFixture.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace tarnwell::test {

namespace {

class MainWindowErrorTextTest : public MainWindowFixture
{
};

// A network failure's text, which may hold what a server sent, goes to status panel 2.
TEST_F(MainWindowErrorTextTest, StatusTextsAreShownWithoutTheirControlCharacters)
{
    start();
    window().showStatus(QStringLiteral("Socket error\x1b]0;PWNED\x07\r\x9b" "2J done"));
    EXPECT_EQ(window().statusPanel2()->text(), QStringLiteral("Socket error\uFFFD]0;PWNED\uFFFD\uFFFD\uFFFD2J done"));
}

} // namespace

} // namespace tarnwell::test
