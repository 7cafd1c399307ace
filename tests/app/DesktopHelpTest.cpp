/*
 * Starts the built tarnwell program as a separate process with help and version arguments. It
 * removes the display variables and points TARNWELL_HOME at a folder not yet made. Each run must
 * exit normally with code 0, print the expected text, and leave that folder uncreated.
 */
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

class DesktopHelpTest : public test::HomeTest
{
};

TEST_F(DesktopHelpTest, HelpAndVersionPrintAndExitWithoutAWindowOrData)
{
    struct Case
    {
        QStringList arguments;
        QByteArray expected;
    };
    const Case cases[] = {
        {{"--help"}, "Usage: tarnwell [--home DIR] [--demo]\n"},
        {{"-h"}, "TARNWELL_CA_FILE"},
        {{"--version"}, "tarnwell 1.10.1\n"},
    };
    // The home folder is never made, so its absence afterwards shows that no data was written.
    const QString unmade = home.path() + QStringLiteral("/not-yet");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without a display a window could not even start: the answer needs none.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("TARNWELL_HOME"), unmade);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TARNWELL_PATH), c.arguments);
        // A process that opened a window would not finish within the 30 seconds.
        ASSERT_TRUE(process.waitForFinished(30000)) << "the window started";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        const QByteArray out = process.readAllStandardOutput();
        // Only a substring is checked, so -h just has to mention TARNWELL_CA_FILE somewhere.
        EXPECT_TRUE(out.contains(c.expected)) << out.toStdString();
        EXPECT_FALSE(QDir(unmade).exists());
    }
}

} // namespace
