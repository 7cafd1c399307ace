/*
 * Tests the "settings" subcommands. "show" prints each general option as Section/Value, a tab and
 * its stored or default value, in a fixed order. "set" checks the value before storing it, and
 * refuses bad input with exit code 1 or 2 and a message. Stored values are read back through
 * ReadGeneralSettings and readLogNameChoice. Any command also leaves the alarm sound file in the
 * data folder, which the last test inspects.
 */
#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include "accounts/GeneralOptionFields.h"
#include "accounts/GeneralOptions.h"

#include <QFile>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::HasSubstr;

class SettingsCommandTest : public HomeTest
{
};

TEST_F(SettingsCommandTest, ShowListsEveryOptionInAStableOrder)
{
    // Written with a lower-case section and upper-case key, yet shown as General/Minutes with the
    // value 25; every other option shows its default.
    home.settings()->setText("general", "MINUTES", "25");
    const CliResult result = runCli(home.path(), {"settings", "show"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, "General/Logfile\t\n"
                          "General/Mailer\t\n"
                          "General/AlarmFile\t\n"
                          "General/Automatic\t0\n"
                          "General/Ask\t1\n"
                          "General/Kill\t0\n"
                          "General/SafetyPercent\t50\n"
                          "General/SafetyMinimum\t10\n"
                          "General/Minutes\t25\n"
                          "General/Launch\t1\n"
                          "General/Exit\t0\n"
                          "General/Alarm\t1\n"
                          "General/Repeat\t1\n"
                          "General/RAS\t0\n"
                          "General/Count\t0\n"
                          "General/SysTray\t0\n"
                          "General/KeepDeleted\t30\n"
                          "Logfile/Asis\t1\n"
                          "Logfile/Quarter\t0\n"
                          "Logfile/Month\t0\n");
}

TEST_F(SettingsCommandTest, SetStoresWhatTheDialogWouldAccept)
{
    // A lower-case option name is accepted, and 600 is the top of the 2 to 600 range named in the
    // refusal below.
    ASSERT_EQ(runCli(home.path(), {"settings", "set", "general/minutes", "600"}).exitCode, 0);
    // The three Logfile values act as one choice: setting Quarter turns Asis from its default 1 to
    // 0, as the last check shows.
    ASSERT_EQ(runCli(home.path(), {"settings", "set", "Logfile/Quarter", "1"}).exitCode, 0);
    // A path with a space is stored as one value.
    ASSERT_EQ(runCli(home.path(), {"settings", "set", "General/Logfile", "/var/tmp/t log.txt"}).exitCode, 0);
    GeneralOptions options;
    ReadGeneralSettings(options, *home.settings());
    readLogNameChoice(options, *home.settings());
    EXPECT_EQ(options.minutes, 600);
    EXPECT_EQ(options.logName, LogNameChoice::Quarter);
    EXPECT_EQ(options.logFile, "/var/tmp/t log.txt");
    EXPECT_EQ(home.settings()->text("Logfile", "Asis"), "0");
}

TEST_F(SettingsCommandTest, SetRefusesWithAClearMessageAndChangesNothing)
{
    struct Refused
    {
        QStringList arguments;
        int exitCode;
        const char *message;
    };
    // Exit 1 is for a value the option does not take, and 2 for an unknown name or wrong
    // arguments; messages are matched as substrings.
    const Refused cases[] = {
        {{"settings", "set", "General/Minutes", "601"}, 1, "General/Minutes takes a whole number from 2 to 600"},
        {{"settings", "set", "General/Minutes", "1"}, 1, "from 2 to 600"},
        {{"settings", "set", "General/Repeat", "maybe"}, 1, "General/Repeat takes 1 (yes) or 0 (no)"},
        {{"settings", "set", "General/Count", "lots"}, 1, "General/Count takes a whole number"},
        {{"settings", "set", "General/Colour", "red"}, 2, "No general option is called General/Colour"},
        {{"settings", "set", "General/Minutes"}, 2, "settings set Section/Value TEXT"},
        {{"settings"}, 2, "settings show"},
    };
    for (const Refused &c : cases) {
        const CliResult result = runCli(home.path(), c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_THAT(result.err.toStdString(), HasSubstr(c.message)) << c.arguments.join(' ').toStdString();
    }
    // None of the refused cases stored Minutes.
    EXPECT_FALSE(home.settings()->value("General", "Minutes").has_value());
}

TEST_F(SettingsCommandTest, TheAlarmSoundIsShippedIntoTheDataFolder)
{
    ASSERT_EQ(runCli(home.path(), {"settings", "show"}).exitCode, 0);
    QFile wav(home.file("harptune.wav"));
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    const QByteArray bytes = wav.readAll();
    // A canonical WAV header is 44 bytes, so anything longer has sample data after it.
    ASSERT_GT(bytes.size(), 44);
    EXPECT_EQ(bytes.left(4), "RIFF");
    // Bytes 8 to 15 hold the "WAVE" form type followed by the "fmt " chunk id.
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    // Uncompressed PCM, which every sound output plays.
    EXPECT_EQ(bytes.at(20), 1);
    // Bytes 20 and 21 are the little-endian audio format field, where 1 means PCM.
    EXPECT_EQ(bytes.at(21), 0);
}

} // namespace

} // namespace tarnwell::test
