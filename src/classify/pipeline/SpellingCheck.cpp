/*
 * Judges a subject by its spelling. It splits the subject into words, asks the spell checker about
 * each one through a per-word answer cache, and notes whether the last word is misspelled, a
 * single letter or all digits. It then tries the enabled rules in a fixed order and returns the
 * first that holds, with its reason. The notice set by setUnloadedNotice is sent at most once.
 */
#include "SpellingCheck.h"

#include "PreparedMessage.h"
#include "ReasonList.h"

#include "classify/rules/SpamOptions.h"
#include "classify/text/Digits.h"
#include "classify/text/WordDelimiters.h"
#include "platform/spell/SpellChecker.h"

#include <array>

namespace tarnwell {

namespace {

// Indexed by the spell count option: index 0 means at least 1 misspelled word, index 2 at least 3.
constexpr std::array<const char *, 3> kCountTexts{"1 word is mispelled", "2 words are mispelled",
                                                  "3 words are mispelled"};

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

SubjectSpellingCheck::SubjectSpellingCheck(const SpamOptions &options, SpellChecker &speller)
    : m_options(options), m_speller(speller)
{
}

void SubjectSpellingCheck::setUnloadedNotice(const QString &text, std::function<void(const QString &)> notice)
{
    m_unloaded = text;
    m_notice = std::move(notice);
}

bool SubjectSpellingCheck::isAcceptable(const QByteArray &word)
{
    // Answers are kept for the object's lifetime, so each distinct word reaches the speller once.
    // Words compare exactly, so "Cat" and "cat" are asked about separately.
    const auto known = m_answers.constFind(word);
    if (known != m_answers.constEnd())
        return *known;
    const bool acceptable = m_speller.isAcceptable(word);
    m_answers.insert(word, acceptable);
    return acceptable;
}

CheckOutcome SubjectSpellingCheck::check(PreparedMessage &message, ReasonList &reasons)
{
    return checkSubjectSpelling(message.input().subject, reasons);
}

CheckOutcome SubjectSpellingCheck::checkSubjectSpelling(QByteArrayView subject, ReasonList &reasons)
{
    if (!m_options.spellOn)
        return CheckOutcome::noMatch();
    // Clearing the text means the notice is sent only for the first subject judged while the
    // option is on.
    if (!m_unloaded.isEmpty() && m_notice) {
        m_notice(m_unloaded);
        m_unloaded.clear();
    }

    const QList<QByteArray> words = splitWords(subject);
    int misspelled = 0;
    bool lastMisspelled = false;
    bool singleLetter = false;
    bool number = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QByteArray &word = words.at(i);
        const bool last = i == words.size() - 1;
        // Only the last word decides the single-letter and digits rules; for "Win 50" number
        // becomes true. With no words at all, both stay false.
        if (last) {
            singleLetter = word.size() == 1 && isAsciiLetter(word.at(0));
            number = countDigits(word) == word.size();
        }
        if (!isAcceptable(word)) {
            ++misspelled;
            lastMisspelled = lastMisspelled || last;
        }
    }

    const SpamOptions &o = m_options;
    const auto matched = [&](bool deletes, QByteArrayView subjectPart, QByteArrayView condition) {
        reasons.whyAdd(deletes, subjectPart, condition, {}, false);
        return CheckOutcome::match(deletes);
    };
    // The order sets priority: a misspelled last word wins over the count rule when both hold, and
    // only the winning rule's delete setting is returned.
    if (lastMisspelled && o.spellLastOn)
        return matched(o.spellLastDeletes, "Last word in subject", "mispelled");
    // A spell count outside 0 to 2 turns this rule off. Otherwise spellCount 1 needs at least 2
    // misspelled words, so 3 are enough.
    if (o.spellCount >= 0 && o.spellCount < int(kCountTexts.size()) && misspelled >= 1
        && misspelled >= o.spellCount + 1)
        return matched(o.spellCountDeletes, "In subject, at least", kCountTexts[size_t(o.spellCount)]);
    if (singleLetter && o.endsLetterOn)
        return matched(o.endsLetterDeletes, "Subject ends with a", "single letter");
    if (number && o.endsNumberOn)
        return matched(o.endsNumberDeletes, "Subject ends with", "digits");
    return CheckOutcome::noMatch();
}

} // namespace tarnwell
