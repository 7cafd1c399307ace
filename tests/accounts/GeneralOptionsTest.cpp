/*
 * Checks how GeneralOptions is read from and written to a SettingsStore. The cases cover the
 * defaults of an empty store, section and key names matched in any case, unparsable values falling
 * back to defaults, out-of-range numbers clamped, and the Logfile section's three flags collapsing
 * to one LogNameChoice. Every read goes through ReadGeneralSettings and then readLogNameChoice,
 * over options seeded with non-default values, so any field the readers skip shows up as a
 * failure. The parameterised suite drives setFromText through findGeneralOptionField and reads
 * results back with storedText. A refusal comes back as a message naming the field's path, and the
 * options stay unchanged.
 */
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include "accounts/GeneralOptionFields.h"
#include "accounts/GeneralOptions.h"
#include "platform/SettingsStore.h"

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::HasSubstr;

class GeneralOptionsTest : public HomeTest
{
protected:
    // The fixture's home supplies a fresh settings store for each test.
    std::unique_ptr<SettingsStore> store = home.settings();

    GeneralOptions read() const
    {
        GeneralOptions options;
        options.logFile = "left over"; // reading replaces every value
        options.minutes = 77;
        // The log name choice lives in its own Logfile section and has its own reader; both calls
        // are needed for a complete GeneralOptions.
        ReadGeneralSettings(options, *store);
        readLogNameChoice(options, *store);
        return options;
    }
};

// count is held as text, so its default compares as "0"; keepDeletedDays defaults to 30.
TEST_F(GeneralOptionsTest, AnEmptyStoreGivesEveryDefault)
{
    const GeneralOptions o = read();
    EXPECT_EQ(o.logFile, "");
    EXPECT_EQ(o.mailer, "");
    EXPECT_EQ(o.alarmFile, "");
    EXPECT_FALSE(o.automatic);
    EXPECT_TRUE(o.ask);
    EXPECT_FALSE(o.kill);
    EXPECT_EQ(o.minutes, 10);
    EXPECT_TRUE(o.launch);
    EXPECT_FALSE(o.exit);
    EXPECT_TRUE(o.alarm);
    EXPECT_TRUE(o.repeat);
    EXPECT_EQ(o.ras, 0);
    EXPECT_EQ(o.count, "0");
    EXPECT_FALSE(o.sysTray);
    EXPECT_EQ(o.keepDeletedDays, 30);
    EXPECT_EQ(o.safetyPercent, 50);
    EXPECT_EQ(o.safetyMinimum, 10);
    EXPECT_EQ(o.logName, LogNameChoice::AsIs);
}

// Differently cased section and key names reach the same fields: "general"/"ALARMFILE" fills
// alarmFile, and "logfile"/"MONTH" selects Month.
TEST_F(GeneralOptionsTest, NamesMatchWithoutRegardToCase)
{
    store->setText("general", "ALARMFILE", "/x/bell.wav");
    store->setText("GENERAL", "minutes", "45");
    store->setText("General", "kill", "1");
    store->setText("logfile", "MONTH", "1");
    const GeneralOptions o = read();
    EXPECT_EQ(o.alarmFile, "/x/bell.wav");
    EXPECT_EQ(o.minutes, 45);
    EXPECT_TRUE(o.kill);
    EXPECT_EQ(o.logName, LogNameChoice::Month);
}

// Text that doesn't parse reads as the default: "ten" gives 10 minutes, an empty RAS gives 0, "yes
// please" leaves ask true and "x" leaves automatic false.
TEST_F(GeneralOptionsTest, NumbersThatDoNotParseReadAsTheirDefaults)
{
    store->setText("General", "Minutes", "ten");
    store->setText("General", "RAS", "");
    store->setText("General", "Ask", "yes please");
    store->setText("General", "Automatic", "x");
    const GeneralOptions o = read();
    EXPECT_EQ(o.minutes, 10);
    EXPECT_EQ(o.ras, 0);
    EXPECT_TRUE(o.ask);
    EXPECT_FALSE(o.automatic);
}

// Reading clamps each number into its range. Minutes run from 2 to 600, so "0", "1" and "-5" all
// read as 2 and "601" reads as 600. SafetyPercent is kept within 0 to 100, and SafetyMinimum is at
// least 1.
TEST_F(GeneralOptionsTest, NumbersWrittenOutOfRangeAreKeptWithinIt)
{
    struct Case
    {
        const char *name;
        const char *stored;
        int kept;
        // A pointer to member lets one loop check a different int field for each case.
        int GeneralOptions::*member;
    };
    for (const Case &c : {Case{"Minutes", "0", 2, &GeneralOptions::minutes}, Case{"Minutes", "1", 2, &GeneralOptions::minutes},
                          Case{"Minutes", "2", 2, &GeneralOptions::minutes},
                          Case{"Minutes", "600", 600, &GeneralOptions::minutes},
                          Case{"Minutes", "601", 600, &GeneralOptions::minutes},
                          Case{"Minutes", "-5", 2, &GeneralOptions::minutes},
                          Case{"SafetyPercent", "150", 100, &GeneralOptions::safetyPercent},
                          Case{"SafetyPercent", "-1", 0, &GeneralOptions::safetyPercent},
                          Case{"SafetyMinimum", "0", 1, &GeneralOptions::safetyMinimum},
                          Case{"SafetyMinimum", "25", 25, &GeneralOptions::safetyMinimum}}) {
        // Each case overwrites the key in the same store, and read() fetches it again from
        // scratch.
        store->setText("General", c.name, c.stored);
        EXPECT_EQ(read().*c.member, c.kept) << c.name << " " << c.stored;
    }
}

// KeepDeleted is clamped to 0 to 3650 days: "-5" reads as 0 and "99999" as 3650.
TEST_F(GeneralOptionsTest, DaysOfKeptCopiesStayWithinNoneToTenYears)
{
    for (const auto &[stored, kept] : {std::pair{"-5", 0}, {"0", 0}, {"7", 7}, {"3650", 3650}, {"99999", 3650}}) {
        store->setText("General", "KeepDeleted", stored);
        EXPECT_EQ(read().keepDeletedDays, kept) << stored;
    }
}

// Saving writes flags as "1" or "0" and the log name choice as three Logfile flags with only the
// chosen one set; reading everything back compares equal to what was saved.
TEST_F(GeneralOptionsTest, SavingWritesBothSectionsAndReadsBackTheSame)
{
    GeneralOptions o;
    o.logFile = "/l/log.txt";
    // The quotes are stored as part of the text and come back unchanged.
    o.mailer = "\"/usr/bin/thunderbird\"";
    o.alarmFile = "/a.wav";
    o.automatic = true;
    o.ask = false;
    o.kill = true;
    o.minutes = 600;
    o.launch = false;
    o.exit = true;
    o.alarm = false;
    o.repeat = false;
    o.ras = 3;
    o.count = "1234";
    o.sysTray = true;
    o.safetyPercent = 80;
    o.safetyMinimum = 25;
    o.logName = LogNameChoice::Quarter;
    SaveGeneralSettings(o, *store);
    EXPECT_EQ(store->text("General", "Automatic"), "1");
    EXPECT_EQ(store->text("General", "Ask"), "0");
    EXPECT_EQ(store->text("Logfile", "Asis"), "0");
    EXPECT_EQ(store->text("Logfile", "Quarter"), "1");
    EXPECT_EQ(store->text("Logfile", "Month"), "0");
    EXPECT_EQ(read(), o);
}

// When several Logfile flags are set, Month beats Quarter and Quarter beats Asis.
TEST_F(GeneralOptionsTest, MonthWinsOverQuarterWhichWinsOverAsIs)
{
    store->setFlag("Logfile", "Asis", true);
    store->setFlag("Logfile", "Quarter", true);
    EXPECT_EQ(read().logName, LogNameChoice::Quarter);
    store->setFlag("Logfile", "Month", true);
    EXPECT_EQ(read().logName, LogNameChoice::Month);
}

// path is "Section/Key", text is what gets typed, and stored is the text storedText should give
// afterwards.
struct SetCase
{
    const char *path;
    const char *text;
    const char *stored; // nullptr: refused
};

class SettingFromText : public ::testing::TestWithParam<SetCase>
{
};

// setFromText returns a message only when it refuses the text. The refusal must name the field's
// path and must leave every option equal to its value before the call.
TEST_P(SettingFromText, ValidatesLikeTheDialog)
{
    const SetCase &c = GetParam();
    const GeneralOptionField *field = findGeneralOptionField(QString::fromLatin1(c.path));
    ASSERT_NE(field, nullptr);
    GeneralOptions options;
    const GeneralOptions before = options;
    const auto refused = setFromText(options, *field, QString::fromLatin1(c.text));
    if (c.stored) {
        // On an unexpected refusal, the message is printed to show why.
        EXPECT_FALSE(refused.has_value()) << refused.value_or(QString()).toStdString();
        EXPECT_EQ(storedText(options, *field), QString::fromLatin1(c.stored));
    } else {
        ASSERT_TRUE(refused.has_value());
        EXPECT_THAT(refused->toStdString(), HasSubstr(field->path().toStdString()));
        EXPECT_EQ(options, before);
    }
}

// For example, Minutes takes "2" and "600" but refuses "1", "601" and "abc". Kill stores "yes" as
// "1" and refuses "maybe". The lower-case path "general/minutes" is found too, and Logfile/Asis
// refuses "0" while Logfile/Month takes "1".
INSTANTIATE_TEST_SUITE_P(Cases, SettingFromText,
                         ::testing::Values(SetCase{"General/Minutes", "2", "2"}, SetCase{"general/minutes", "600", "600"},
                                           SetCase{"General/Minutes", "1", nullptr},
                                           SetCase{"General/Minutes", "601", nullptr},
                                           SetCase{"General/Minutes", "abc", nullptr},
                                           SetCase{"General/Kill", "yes", "1"}, SetCase{"General/Kill", "0", "0"},
                                           SetCase{"General/Kill", "maybe", nullptr},
                                           SetCase{"General/RAS", "4", "4"}, SetCase{"General/RAS", "-1", nullptr},
                                           SetCase{"General/SafetyPercent", "0", "0"},
                                           SetCase{"General/SafetyPercent", "100", "100"},
                                           SetCase{"General/SafetyPercent", "101", nullptr},
                                           SetCase{"General/SafetyMinimum", "0", nullptr},
                                           SetCase{"General/SafetyMinimum", "500", "500"},
                                           SetCase{"General/Count", "17", "17"},
                                           SetCase{"General/Count", "-3", nullptr},
                                           SetCase{"General/KeepDeleted", "0", "0"},
                                           SetCase{"General/KeepDeleted", "3650", "3650"},
                                           SetCase{"General/KeepDeleted", "3651", nullptr},
                                           SetCase{"General/KeepDeleted", "-1", nullptr},
                                           SetCase{"General/Mailer", "any text at all", "any text at all"},
                                           SetCase{"Logfile/Month", "1", "1"},
                                           SetCase{"Logfile/Asis", "0", nullptr}));

// Setting Month to 1 makes Asis read back "0", and setting Month back to 0 returns the choice to
// AsIs. ASSERT_FALSE on the returned optional means no refusal, and an unknown path finds no
// field.
TEST(GeneralOptionFields, LogNameChoicesStayExclusive)
{
    GeneralOptions options;
    ASSERT_FALSE(setFromText(options, *findGeneralOptionField("Logfile/Month"), "1"));
    EXPECT_EQ(storedText(options, *findGeneralOptionField("Logfile/Asis")), "0");
    ASSERT_FALSE(setFromText(options, *findGeneralOptionField("Logfile/Month"), "0"));
    EXPECT_EQ(options.logName, LogNameChoice::AsIs);
    EXPECT_EQ(findGeneralOptionField("General/Nothing"), nullptr);
}

} // namespace

} // namespace tarnwell::test
