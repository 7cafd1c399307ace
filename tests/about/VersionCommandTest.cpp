/*
 * Tests the command-line version command, run in a temporary home. Plain version prints the
 * version line without touching the network. --check fetches and prints the verdict, exiting 0
 * when current and 3 when out of date, and --notes adds the notes. Failures go to standard error
 * with status 1.
 */
#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"
#include "support/http/LoopbackHttpServer.h"
#include "support/pop3/ScopedEnvironment.h"

#include <gtest/gtest.h>

using namespace tarnwell;

class VersionCommandTest : public test::HomeTest
{
protected:
    test::ScopedEnvironment noVariable = test::ScopedEnvironment::unset("TARNWELL_UPDATE_URL");
    test::LoopbackHttpServer server;

    void SetUp() override
    {
        // Points the base URL at the loopback server through tarnwell.ini. The notes are always
        // served, while each test chooses what ver.txt returns.
        home.write("tarnwell.ini", "[Update]\r\nBaseUrl=" + server.url("/tw/").toEncoded() + "\r\n");
        server.setBody("/tw/note.rtf", "{\\rtf1 {\\b News:} see www.velmora.example\\par}");
    }
};

TEST_F(VersionCommandTest, PrintsTheVersionLine)
{
    const test::CliResult run = test::runCli(home.path(), {"version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Version - 1.10.1\n");
    // No request reached the server, so plain version works offline.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(VersionCommandTest, CheckPrintsTheVerdictWithItsExitStatus)
{
    server.setBody("/tw/ver.txt", "1.10.1\r\n12 March 2026\r\n");
    test::CliResult run = test::runCli(home.path(), {"version", "--check"});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, "You have the latest version - 1.10.1\n");

    server.setBody("/tw/ver.txt", "1.11.0\r\n2 May 2026\r\n");
    // --notes prints the notes as plain text, then a blank line, then the verdict.
    run = test::runCli(home.path(), {"version", "--check", "--notes"});
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    EXPECT_EQ(run.out, "News: see www.velmora.example\n\n"
                       "Your version is out of date, the latest version is 1.11.0 last updated on 2 May 2026\n");
}

TEST_F(VersionCommandTest, FailuresGoToStandardError)
{
    // ver.txt is not served here, so the check fails with a 404 and exits 1 with nothing on
    // standard output.
    test::CliResult run = test::runCli(home.path(), {"version", "--check"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("Could not establish connection to internet.")) << run.err.constData();
    EXPECT_TRUE(run.err.contains("Error : ")) << run.err.constData();

    // The variable outranks the ini file and points at a closed port, and a refused connection
    // gives the same status 1.
    test::ScopedEnvironment nowhere("TARNWELL_UPDATE_URL",
                                    "http://127.0.0.1:" + QByteArray::number(test::LoopbackHttpServer::closedPort()));
    run = test::runCli(home.path(), {"version", "--check"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Could not establish connection to internet.")) << run.err.constData();

    // --notes without --check exits with status 2.
    EXPECT_EQ(test::runCli(home.path(), {"version", "--notes"}).exitCode, 2);
}
