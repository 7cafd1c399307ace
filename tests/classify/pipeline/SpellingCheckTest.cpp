#include "classify/pipeline/ReasonList.h"
#include "classify/pipeline/SpellingCheck.h"
#include "classify/rules/SpamOptions.h"
#include "platform/spell/HunspellChecker.h"

#include "support/TempHome.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

// Accepts every word but the listed ones and records what it was asked.
class StandInSpeller final : public SpellChecker
{
public:
    explicit StandInSpeller(QSet<QByteArray> misspelled) : m_misspelled(std::move(misspelled)) {}
    bool isAcceptable(QByteArrayView word) override
    {
        asked.append(word.toByteArray());
        return !m_misspelled.contains(word.toByteArray());
    }
    // Every call is appended, so a repeated word showing up once proves the check reuses earlier
    // answers.
    QList<QByteArray> asked;

private:
    QSet<QByteArray> m_misspelled;
};

// The reason line of the subject, or "" when the check does not match.
QByteArray reasonFor(SubjectSpellingCheck &check, const QByteArray &subject, bool *deletes = nullptr)
{
    ReasonList reasons;
    // Explanation mode makes the matched rule write its line into memoWhy, which is what the
    // helper returns.
    reasons.setExplanationMode(true);
    const CheckOutcome outcome = check.checkSubjectSpelling(subject, reasons);
    // A match must leave a line and a miss none, so the returned text alone tells which happened.
    EXPECT_EQ(outcome.matched, !reasons.memoWhy().isEmpty());
    if (deletes)
        *deletes = outcome.deletes;
    // value(0) gives an empty array when no line was written.
    return reasons.memoWhy().value(0);
}

const QByteArray kLastWord = "Delete   :  Last word in subject mispelled";
const QByteArray kSingleLetter = "Delete   :  Subject ends with a single letter";
const QByteArray kDigits = "Delete   :  Subject ends with digits";

TEST(SpellingRulesTest, EveryWordIsAskedBeforeAnyRuleAndAnswersAreKeptPerWord)
{
    SpamOptions options;
    StandInSpeller speller({"zzq"});
    SubjectSpellingCheck check(options, speller);
    EXPECT_EQ(reasonFor(check, "zzq cheap zzq pills"), "Delete   :  In subject, at least 1 word is mispelled");
    // The second "zzq" is not asked again, and the one misspelled word already meets the default
    // count setting.
    EXPECT_EQ(speller.asked, (QList<QByteArray>{"zzq", "cheap", "pills"}));
    reasonFor(check, "cheap pills");
    EXPECT_EQ(speller.asked.size(), 3) << "answers are kept for the run";
}

TEST(SpellingRulesTest, TheFirstRuleThatHoldsDecidesInItsOrder)
{
    struct Case
    {
        const char *subject;
        // spellCount N asks for at least N + 1 misspelled words: 0 gives "at least 1", 1 gives "at
        // least 2", 2 gives "at least 3", and -1 switches the rule off.
        int count; // "Spell"/"Count"
        bool lastOn;
        QByteArray reason;
        bool deletes;
    };
    // Read top down: a misspelled last word wins over the count rule, even when that word is also
    // a single letter. In "zzq hello zzq world" the repeated word counts twice, so 2 misspelled
    // words meet count 1 but not count 2.
    const Case cases[] = {
        // A misspelled last word that is also a single letter: the last-word rule.
        {"hello q", 0, true, kLastWord, true},
        // With the last-word rule off the count rule takes it, with its own mark.
        {"hello zzq", 0, false, "Question :  In subject, at least 1 word is mispelled", false},
        // One misspelled word in the middle is not two.
        {"hello zzq world", 1, true, "", false},
        {"zzq hello zzq world", 1, true, "Question :  In subject, at least 2 words are mispelled", false},
        {"zzq hello zzq world", 2, true, "", false},
        {"zzq zzq zzq", 2, false, "Question :  In subject, at least 3 words are mispelled", false},
        // No count chosen: the count rule never holds.
        {"zzq hello", -1, true, "", false},
        {"Hello x", 0, true, kSingleLetter, true},
        {"Offer 12_34", 0, true, kDigits, true},
        {"", 0, true, "", false},
        {"  \r\n", 0, true, "", false},
    };
    for (const Case &c : cases) {
        SpamOptions options;
        options.spellCount = c.count;
        options.spellLastOn = c.lastOn;
        // With the count rule's delete off, its Question line differs from the last-word,
        // single-letter and digit rules, which delete here.
        options.spellCountDeletes = false;
        // "q" is rejected too, so "hello q" ends in a word that is both misspelled and one letter.
        StandInSpeller speller({"zzq", "q"});
        SubjectSpellingCheck check(options, speller);
        bool deletes = false;
        EXPECT_EQ(reasonFor(check, c.subject, &deletes), c.reason) << c.subject;
        EXPECT_EQ(deletes, c.deletes) << c.subject;
    }
}

TEST(SpellingRulesTest, EachRuleHasItsSwitchAndMarkChoice)
{
    SpamOptions options;
    // An empty set accepts every word, leaving only the ending rules able to match.
    StandInSpeller speller({});
    SubjectSpellingCheck check(options, speller);
    options.endsLetterDeletes = false;
    EXPECT_EQ(reasonFor(check, "Hello x"), "Question :  Subject ends with a single letter");
    options.endsLetterOn = false;
    EXPECT_EQ(reasonFor(check, "Hello x"), "");
    options.endsNumberDeletes = false;
    EXPECT_EQ(reasonFor(check, "Hello 55"), "Question :  Subject ends with digits");
    options.endsNumberOn = false;
    EXPECT_EQ(reasonFor(check, "Hello 55"), "");
    // With spellOn off even the digit ending stays silent, so the switch covers every rule of the
    // check.
    options.spellOn = false;
    options.endsNumberOn = true;
    EXPECT_EQ(reasonFor(check, "Hello 55"), "");
}

// The real dictionary, as the program uses it.
class HunspellSpellingTest : public test::HomeTest
{
protected:
    SpamOptions options;
    // The custom dictionary file lives in the temporary home, so each test starts without user
    // words.
    HunspellChecker speller{HunspellChecker::defaultDictionary(), home.file(QString::fromLatin1(HunspellChecker::kCustomFile))};
    SubjectSpellingCheck check{options, speller};
};

TEST_F(HunspellSpellingTest, EdgeCasesOfTheWordsAtTheEnd)
{
    ASSERT_TRUE(speller.isLoaded()) << speller.loadError().toStdString();
    const std::pair<const char *, QByteArray> cases[] = {
        // The apostrophe is a delimiter: "don" and "t" are both accepted words.
        {"Why you don't", kSingleLetter},
        {"Release notes for version 2.0", kDigits},
        {"Earn $100", kDigits},
        {"Save 100%", kDigits},
        {"Report ____", kLastWord}, // hunspell does not know an underscore run
        {"Meeting moved to Tuesday", ""},
        {"Meeting moved to Tuesdya", kLastWord},
        {"Cheap pillz for you", "Delete   :  In subject, at least 1 word is mispelled"},
        {"MEETING MOVED TO TUESDAY", ""},
        {"Order ABC123 shipped", "Delete   :  In subject, at least 1 word is mispelled"},
    };
    for (const auto &[subject, reason] : cases)
        EXPECT_EQ(reasonFor(check, subject), reason) << subject;

    // With the last-word rule off and three misspelled words required, the one unknown word no
    // longer matches, so the ending rules decide.
    options.spellLastOn = false;
    options.spellCount = 2;
    EXPECT_EQ(reasonFor(check, "Report ____"), kDigits) << "an underscore run ends with a number";
}

TEST_F(HunspellSpellingTest, TheCustomDictionaryIsCreatedEmptyAndTakesTheUsersWords)
{
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("custom.dic"))));
    // Building the checker created custom.dic, and it is empty.
    EXPECT_EQ(home.read(QStringLiteral("custom.dic")), "");
    EXPECT_FALSE(speller.isAcceptable("Tarnwell"));
    ASSERT_TRUE(speller.addCustomWord("Tarnwell"));
    EXPECT_TRUE(speller.isAcceptable("Tarnwell"));
    // A word containing a space is refused.
    EXPECT_FALSE(speller.addCustomWord("two words"));

    // A second checker on the same file accepts the word, so addCustomWord wrote it to disk.
    HunspellChecker again(HunspellChecker::defaultDictionary(), home.file(QStringLiteral("custom.dic")));
    EXPECT_TRUE(again.isAcceptable("Tarnwell"));
}

TEST_F(HunspellSpellingTest, WithoutADictionaryEveryWordIsAcceptedAndTheStatusSaysSoOnce)
{
    HunspellChecker missing(home.file(QStringLiteral("no-such-dictionary")), {});
    EXPECT_FALSE(missing.isLoaded());
    SubjectSpellingCheck lenient(options, missing);
    QStringList notices;
    // The notice goes to this callback so the test can count how often it fires.
    lenient.setUnloadedNotice(missing.loadError(), [&](const QString &text) { notices.append(text); });
    // Without a dictionary nothing is misspelled, yet the single-letter ending on the next line
    // still matches because it needs no dictionary.
    EXPECT_EQ(reasonFor(lenient, "zzqx wvvq"), "");
    EXPECT_EQ(reasonFor(lenient, "Hello x"), kSingleLetter);
    // Two checks ran but the notice came once, and its text names the .dic file built from the
    // given base path.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.at(0).contains(QLatin1String("no-such-dictionary.dic")));
}

} // namespace
