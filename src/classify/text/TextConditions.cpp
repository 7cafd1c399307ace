/*
 * Tests one header text against one rule condition. conditionHolds sends a text condition
 * (contains, whole word, equals, starts with, ends with) to textConditionHolds, which compares
 * against the pattern, with or without case. Every other condition goes to shapeConditionHolds,
 * which looks only at the text itself, its digits, case and spaces, and ignores the pattern and
 * the case flag. Any condition neither switch names is false.
 */
#include "TextConditions.h"

#include "AsciiCase.h"
#include "base/BlankText.h"
#include "Digits.h"
#include "WordDelimiters.h"

#include <algorithm>

namespace tarnwell {

namespace {

// Ends-with only looks at this many bytes at the end of the text, so a longer pattern never
// matches.
constexpr qsizetype kEndsWithTail = 255;

bool sameBytes(QByteArrayView a, QByteArrayView b, bool caseSensitive)
{
    return caseSensitive ? a == b : equalIgnoringCase(a, b);
}

} // namespace

bool textContains(QByteArrayView text, QByteArrayView pattern, bool caseSensitive)
{
    // An empty pattern never matches, and neither does one longer than the text.
    if (pattern.isEmpty() || pattern.size() > text.size())
        return false;
    if (caseSensitive)
        return text.indexOf(pattern) >= 0;
    // A cheap check of the first byte comes before the full comparison. For example, text "FREE
    // offer" and pattern "free": 'F' matches at position 0, then "REE" is compared with "ree"
    // ignoring case.
    const char first = upperAscii(pattern.front());
    const QByteArrayView rest = pattern.sliced(1);
    // This is the last start that leaves room for the whole pattern. With a text of 10 bytes and a
    // pattern of 4, the search tries starts 0 to 6.
    const qsizetype last = text.size() - pattern.size();
    for (qsizetype i = 0; i <= last; ++i) {
        if (upperAscii(text[i]) == first && equalIgnoringCase(text.sliced(i + 1, rest.size()), rest))
            return true;
    }
    return false;
}

bool textEquals(QByteArrayView text, QByteArrayView pattern, bool caseSensitive)
{
    return sameBytes(text, pattern, caseSensitive);
}

bool textStartsWith(QByteArrayView text, QByteArrayView pattern, bool caseSensitive)
{
    return text.size() >= pattern.size() && sameBytes(text.first(pattern.size()), pattern, caseSensitive);
}

bool textEndsWith(QByteArrayView text, QByteArrayView pattern, bool caseSensitive)
{
    // Keeps the last 255 bytes at most. In a 300-byte text, a 10-byte pattern is compared with
    // bytes 290 to 299, but a 256-byte pattern is refused by the size test.
    const QByteArrayView tail = text.last(std::min(text.size(), kEndsWithTail));
    return tail.size() >= pattern.size() && sameBytes(tail.last(pattern.size()), pattern, caseSensitive);
}

bool isUppercaseText(QByteArrayView text)
{
    // Equal to its uppercased form after the digits are gone: no lowercase letter left.
    return !isBlankText(text)
           && std::none_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool isAllNumeric(QByteArrayView text)
{
    return countDigits(text) == text.size();
}

bool isHalfNumeric(QByteArrayView text)
{
    // Integer halving rounds down, so a 5-byte text needs only 2 digits, and a 1-byte text needs
    // none.
    return countDigits(text) >= text.size() / 2;
}

bool isFirstCharNumeric(QByteArrayView text)
{
    // Tested for emptiness first, because front() needs at least one byte.
    return !text.isEmpty() && isDigit(text.front());
}

bool hasThreeSpaces(QByteArrayView text)
{
    // The three spaces must be next to each other. Blank text never qualifies.
    return !isBlankText(text) && text.indexOf("   ") >= 0;
}

bool textConditionHolds(Condition condition, QByteArrayView text, QByteArrayView pattern, bool caseSensitive)
{
    switch (condition) {
    case Condition::Contains:
        return textContains(text, pattern, caseSensitive);
    case Condition::ContainsWholeWord:
        return containsWholeWord(text, pattern, caseSensitive);
    case Condition::Equals:
        return textEquals(text, pattern, caseSensitive);
    case Condition::StartsWith:
        return textStartsWith(text, pattern, caseSensitive);
    case Condition::EndsWith:
        return textEndsWith(text, pattern, caseSensitive);
    default:
        return false;
    }
}

bool shapeConditionHolds(Condition condition, QByteArrayView text)
{
    switch (condition) {
    case Condition::IsBlank:
        return isBlankText(text);
    case Condition::IsUppercase:
        return isUppercaseText(text);
    case Condition::AllNumeric:
        return isAllNumeric(text);
    case Condition::HalfNumeric:
        return isHalfNumeric(text);
    case Condition::FirstCharNumeric:
        return isFirstCharNumeric(text);
    case Condition::ThreeSpaces:
        return hasThreeSpaces(text);
    default:
        return false;
    }
}

bool conditionHolds(Condition condition, QByteArrayView text, QByteArrayView pattern, bool caseSensitive)
{
    if (isTextCondition(condition))
        return textConditionHolds(condition, text, pattern, caseSensitive);
    return shapeConditionHolds(condition, text);
}

} // namespace tarnwell
