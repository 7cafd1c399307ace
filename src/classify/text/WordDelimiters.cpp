/*
 * Splits text into words at a fixed set of 35 delimiter bytes and tests whole-word matches. A
 * 256-entry table built at compile time answers isWordDelimiter in one lookup. anyPiece walks the
 * text once, hands each non-empty piece between delimiters to a callback, and stops when the
 * callback returns true. splitWords collects every piece, and containsWholeWord compares each
 * piece with the word.
 */
#include "WordDelimiters.h"

#include "AsciiCase.h"
#include "base/BlankText.h"

#include <algorithm>
#include <array>

namespace tarnwell {

namespace {

constexpr char kDelimiters[] = "\t'\r\n ,./?;:`\"<>[]{}-=\\+|()%@&^$#!~*";
// Breaks the build if the delimiter string gains or loses a character.
static_assert(sizeof(kDelimiters) - 1 == 35);

constexpr std::array<bool, 256> makeDelimiterTable()
{
    std::array<bool, 256> table{};
    for (unsigned char c : kDelimiters) {
        // The loop also visits the string's closing zero byte, which must not become a delimiter.
        if (c != 0)
            table[c] = true;
    }
    return table;
}

constexpr std::array<bool, 256> kIsDelimiter = makeDelimiterTable();

// Calls visit(piece) for every non-empty piece between delimiters until it returns true.
template<typename Visit>
bool anyPiece(QByteArrayView text, Visit visit)
{
    qsizetype start = 0;
    const qsizetype size = text.size();
    // Running i up to size, one past the last byte, flushes the final piece, which has no
    // delimiter after it.
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && !isWordDelimiter(text[i]))
            continue;
        // i > start drops the empty pieces between neighbouring delimiters. For example, "a,,b"
        // gives only "a" and "b".
        if (i > start && visit(text.sliced(start, i - start)))
            return true;
        start = i + 1;
    }
    return false;
}

} // namespace

bool isWordDelimiter(char c)
{
    // The cast keeps bytes 128 to 255 as indexes inside the table.
    return kIsDelimiter[static_cast<unsigned char>(c)];
}

QList<QByteArray> splitWords(QByteArrayView text)
{
    QList<QByteArray> words;
    if (isBlankText(text))
        return words;
    anyPiece(text, [&words](QByteArrayView piece) {
        words.append(piece.toByteArray());
        return false;
    });
    return words;
}

bool containsWholeWord(QByteArrayView text, QByteArrayView word, bool caseSensitive)
{
    // A blank word or a blank text never matches, so a word made only of spaces cannot match
    // anything.
    if (isBlankText(text) || isBlankText(word))
        return false;
    // A piece equal to the word is also an occurrence of it, so no separate search.
    return anyPiece(text, [&](QByteArrayView piece) {
        return caseSensitive ? piece == word : equalIgnoringCase(piece, word);
    });
}

} // namespace tarnwell
