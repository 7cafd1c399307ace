/*
 * Reads a subset of RTF into a QTextDocument in a single pass. The parser throws Malformed at the
 * first structural error. A stack of State values mirrors the brace groups, so each group inherits
 * its parent's format and destination and drops its own changes on close. Text bytes gather
 * undecoded, are decoded through the current code page, and are written by flush with the top
 * State's format whenever a format, group or paragraph changes. read clears the document on
 * failure and marks web links only after success.
 */
#include "RtfReader.h"

#include "CodePage.h"
#include "WebLinks.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <vector>

namespace tarnwell {

namespace {

// These limits keep the scanning of any control word short. A word over 32 letters or a number
// over 10 digits is refused.
constexpr int kMaxWordLetters = 32;
constexpr int kMaxParameterDigits = 10;
// Sizes are in half points, so the default 24 is 12 pt.
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxHalfPoints = 400;
constexpr int kMaxFallbackCount = 16;

// Where the current group's text goes: into the document, nowhere, the colour table, or the
// buffered field instruction.
enum class Destination { Text, Skip, ColourTable, FieldInstruction };

// What a group inherits and restores when it ends.
struct State
{
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = kDefaultHalfPoints;
    int colour = 0; // index into the colour table; 0 is the automatic colour
    Qt::Alignment alignment = Qt::AlignLeft;
    int fallbackCount = 1; // \ucN
    QString href;          // inside the result of a HYPERLINK field
};

// Thrown at the first error and caught only in RtfReader::read, which clears the document and
// returns why as the error.
struct Malformed
{
    QString why;
};

// Destinations that hold no text of the document.
bool isSkippedDestination(QByteArrayView word)
{
    static const char *const kSkipped[] = {
        "fonttbl", "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "listtable", "listoverridetable", "revtbl", "rsidtbl",
        "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore", "filetbl",
        "pntext", "pntxta", "pntxtb", "nonshppict", "shppict", "background", "template", "annotation",
    };
    // Words are matched exactly, so "headerx" is not skipped; starred destinations are skipped
    // separately in apply.
    for (const char *skipped : kSkipped)
        if (word == skipped)
            return true;
    return false;
}

// The text of a HYPERLINK field instruction: HYPERLINK "address" (switches ignored).
QString hyperlinkTarget(const QString &instruction)
{
    const QString text = instruction.trimmed();
    if (!text.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return {};
    const qsizetype open = text.indexOf(QLatin1Char('"'));
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('"'), open + 1);
    const QString target = close < 0 ? text.mid(9).trimmed().section(QLatin1Char(' '), 0, 0)
                                     : text.mid(open + 1, close - open - 1);
    // A target that isOpenableLink refuses gives an empty string, so the field's result stays
    // plain text.
    return isOpenableLink(QUrl(target)) ? target : QString();
}

class Parser
{
public:
    // The cursor starts at the document's start; the document must outlive the parser.
    Parser(QByteArrayView rtf, QTextDocument &document) : m_in(rtf), m_cursor(&document) {}

    void run()
    {
        // Only the opening bytes are checked here; the \rtf word must still be read in the outer
        // group before it closes.
        if (!m_in.startsWith("{\\rtf"))
            throw Malformed{QStringLiteral("The text is not in Rich Text Format.")};
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (c == '{') {
                ++m_pos;
                openGroup();
            } else if (c == '}') {
                ++m_pos;
                closeGroup();
                // Closing the outermost group ends parsing; after it only blanks and NUL may
                // follow.
                if (m_stack.empty()) {
                    if (!m_sawHeader)
                        throw Malformed{QStringLiteral("The text is not in Rich Text Format.")};
                    expectOnlyBlanksAfterEnd();
                    return;
                }
            } else if (c == '\\') {
                ++m_pos;
                controlSequence();
            } else {
                ++m_pos;
                // Bare line breaks are not text in RTF; only \par or an escaped break starts a
                // paragraph.
                if (c == '\r' || c == '\n')
                    continue;
                // Checked before the byte reaches state(), which needs a non-empty stack.
                if (m_stack.empty())
                    throw Malformed{QStringLiteral("Text stands outside the document's group.")};
                if (c == '\t')
                    character(u'\t');
                else
                    byte(c);
            }
        }
        // Input that ends before the outer group closes is refused, "{\rtf1" alone included.
        throw Malformed{QStringLiteral("The text ends inside a group.")};
    }

private:
    State &state() { return m_stack.back(); }

    void openGroup()
    {
        endFallback();
        if (int(m_stack.size()) >= RtfReader::kMaxDepth)
            throw Malformed{QStringLiteral("The groups are nested too deeply.")};
        flush(); // what came before the group keeps the outer format
        // The outermost group starts from defaults; inner ones copy their parent, so their changes
        // vanish on close.
        m_stack.push_back(m_stack.empty() ? State{} : m_stack.back());
        // Tells the next control that it opens the group, which the \* form relies on.
        m_groupStart = true;
    }

    void closeGroup()
    {
        endFallback();
        if (m_stack.empty())
            throw Malformed{QStringLiteral("A group closes that was never opened.")};
        // Text gathered inside the group is written in the group's format before that format is
        // popped.
        flush();
        m_stack.pop_back();
        m_groupStart = false;
    }

    void expectOnlyBlanksAfterEnd()
    {
        for (; m_pos < m_in.size(); ++m_pos) {
            const char c = m_in[m_pos];
            if (c != '\r' && c != '\n' && c != ' ' && c != '\t' && c != '\0')
                throw Malformed{QStringLiteral("Text follows the end of the document.")};
        }
    }

    void controlSequence()
    {
        if (m_pos >= m_in.size())
            throw Malformed{QStringLiteral("The text ends in a control word.")};
        const char c = m_in[m_pos];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            controlWord();
            return;
        }
        ++m_pos;
        const bool starts = m_groupStart;
        m_groupStart = false;
        // \' is handled before the fallback check because byte() consumes a fallback itself;
        // checking here too would drop two for one escape.
        if (c == '\'') {
            hexByte();
            return;
        }
        if (consumeFallback())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            byte(c);
            break;
        case '~':
            character(u'\u00A0');
            break;
        case '_':
            character(u'\u2011');
            break;
        // A backslash before a line break acts as \par.
        case '\r':
        case '\n':
            paragraph();
            break;
        case '*':
            // "{\*\word": an optional destination, passed over unless it is one we read.
            if (starts) {
                m_starred = true;
                m_groupStart = true; // the destination's word still opens the group
            }
            break;
        default: // \- \| \: and other symbols carry nothing shown here
            break;
        }
    }

    void controlWord()
    {
        const qsizetype start = m_pos;
        // The loop may run one letter past the limit, so the check below tells a 33-letter word
        // from a 32-letter one.
        while (m_pos < m_in.size() && m_pos - start <= kMaxWordLetters
               && ((m_in[m_pos] >= 'a' && m_in[m_pos] <= 'z') || (m_in[m_pos] >= 'A' && m_in[m_pos] <= 'Z')))
            ++m_pos;
        if (m_pos - start > kMaxWordLetters)
            throw Malformed{QStringLiteral("A control word is too long.")};
        const QByteArrayView word = m_in.sliced(start, m_pos - start);

        bool hasParameter = false;
        qint64 parameter = 0;
        bool negative = false;
        // A minus right after the word belongs to its number: \cf-1 gives -1.
        if (m_pos < m_in.size() && m_in[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        const qsizetype digits = m_pos;
        while (m_pos < m_in.size() && m_in[m_pos] >= '0' && m_in[m_pos] <= '9') {
            // Ten digits at most keep the value inside qint64 for the range check below:
            // 9999999999 passes here and is refused there.
            if (m_pos - digits >= kMaxParameterDigits)
                throw Malformed{QStringLiteral("A control word's number is too long.")};
            parameter = parameter * 10 + (m_in[m_pos] - '0');
            ++m_pos;
        }
        hasParameter = m_pos > digits;
        if (negative && !hasParameter)
            throw Malformed{QStringLiteral("A control word has a sign without a number.")};
        if (negative)
            parameter = -parameter;
        if (parameter > INT_MAX || parameter < INT_MIN)
            throw Malformed{QStringLiteral("A control word's number is out of range.")};
        // One space after a control word is its delimiter, not text; a second space is text.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;

        const bool starts = m_groupStart;
        const bool starred = m_starred;
        m_groupStart = false;
        m_starred = false;
        // Both flags are cleared first, so they apply only to this word and not to the next.
        apply(word, hasParameter, int(parameter), starts, starred);
    }

    void apply(QByteArrayView word, bool hasParameter, int parameter, bool groupStart, bool starred)
    {
        // \bin is tested first because its bytes must be passed over whatever the destination.
        if (word == "bin") {
            // Raw bytes follow, in any destination; never read as RTF.
            if (!hasParameter || parameter < 0 || parameter > m_in.size() - m_pos)
                throw Malformed{QStringLiteral("Binary data runs past the end of the text.")};
            // Example: "\bin4 " followed by four bytes moves past exactly those four; the
            // delimiter space was already consumed.
            m_pos += parameter;
            consumeFallback();
            return;
        }
        if (word == "rtf") {
            // \rtf counts once, and only directly inside the outermost group.
            if (m_stack.size() != 1 || m_sawHeader)
                throw Malformed{QStringLiteral("The document's header is misplaced.")};
            m_sawHeader = true;
            return;
        }
        if (word == "u") {
            endFallback();
            unicode(parameter);
            return;
        }
        if (consumeFallback())
            return;

        State &s = state();
        if (groupStart && starred) {
            // Optional destinations: the HYPERLINK instruction is read, all else passed over.
            s.destination = word == "fldinst" && s.destination == Destination::Text ? Destination::FieldInstruction
                                                                                 : Destination::Skip;
            if (s.destination == Destination::FieldInstruction)
                m_fieldInstruction.clear();
            return;
        }
        if (isSkippedDestination(word)) {
            flush();
            s.destination = Destination::Skip;
            return;
        }
        if (word == "colortbl") {
            flush();
            s.destination = Destination::ColourTable;
            m_red = m_green = m_blue = 0;
            m_colourGiven = false;
            return;
        }
        // Inside the colour table only \red, \green and \blue matter; other words are dropped.
        if (s.destination == Destination::ColourTable) {
            colourComponent(word, parameter);
            return;
        }
        if (word == "ansicpg" && hasParameter) {
            // Bytes gathered under the old page are decoded first, so earlier text keeps its page.
            flushBytes();
            m_codePage = CodePage(parameter);
            return;
        }
        if (word == "uc") {
            s.fallbackCount = std::clamp(parameter, 0, kMaxFallbackCount);
            return;
        }
        if (word == "field") {
            // A new field forgets the previous instruction, so it cannot lend this field its link.
            m_fieldInstruction.clear();
            return;
        }
        if (word == "fldinst") {
            flush();
            s.destination = s.destination == Destination::Text ? Destination::FieldInstruction : Destination::Skip;
            m_fieldInstruction.clear();
            return;
        }
        if (word == "fldrslt") {
            flush();
            // The result group takes its link from the instruction read just before; href is part
            // of State, so it ends when this group closes.
            s.href = hyperlinkTarget(m_fieldInstruction);
            return;
        }
        // Text and format words below apply only where text is kept.
        if (s.destination != Destination::Text && s.destination != Destination::FieldInstruction)
            return;

        // A bare word or a nonzero number switches on: \b and \b1 set bold, while \b0 clears it.
        const bool on = !hasParameter || parameter != 0;
        // \sect and \page give plain paragraph breaks. \fs is clamped to 2..400 half points, so
        // \fs1 becomes 1 pt. A negative \cf becomes the automatic colour.
        if (word == "par" || word == "sect" || word == "page")
            paragraph();
        else if (word == "line")
            character(u'\u2028');
        else if (word == "tab")
            character(u'\t');
        else if (word == "emdash")
            character(u'\u2014');
        else if (word == "endash")
            character(u'\u2013');
        else if (word == "bullet")
            character(u'\u2022');
        else if (word == "lquote")
            character(u'\u2018');
        else if (word == "rquote")
            character(u'\u2019');
        else if (word == "ldblquote")
            character(u'\u201C');
        else if (word == "rdblquote")
            character(u'\u201D');
        else if (word == "emspace")
            character(u'\u2003');
        else if (word == "enspace")
            character(u'\u2002');
        else if (word == "b")
            setFormat(s.bold, on);
        else if (word == "i")
            setFormat(s.italic, on);
        else if (word == "ul")
            setFormat(s.underline, on);
        else if (word == "ulnone")
            setFormat(s.underline, false);
        else if (word == "fs")
            setFormat(s.halfPoints, hasParameter ? std::clamp(parameter, 2, kMaxHalfPoints) : kDefaultHalfPoints);
        else if (word == "cf")
            setFormat(s.colour, std::max(parameter, 0));
        else if (word == "plain") {
            flush();
            s.bold = s.italic = s.underline = false;
            s.halfPoints = kDefaultHalfPoints;
            s.colour = 0;
        } else if (word == "pard")
            setFormat(s.alignment, Qt::Alignment(Qt::AlignLeft));
        else if (word == "ql")
            setFormat(s.alignment, Qt::Alignment(Qt::AlignLeft));
        else if (word == "qc")
            setFormat(s.alignment, Qt::Alignment(Qt::AlignHCenter));
        else if (word == "qr")
            setFormat(s.alignment, Qt::Alignment(Qt::AlignRight));
        else if (word == "qj")
            setFormat(s.alignment, Qt::Alignment(Qt::AlignJustify));
    }

    // Flushes only on a real change, so a repeated \b inside bold text does not split the run.
    template <class T>
    void setFormat(T &field, T value)
    {
        if (field == value)
            return;
        flush();
        field = value;
    }

    void colourComponent(QByteArrayView word, int parameter)
    {
        // A missing number counts as 0, and \red300 gives 255.
        const int component = std::clamp(parameter, 0, 255);
        if (word == "red")
            m_red = component;
        else if (word == "green")
            m_green = component;
        else if (word == "blue")
            m_blue = component;
        else
            return;
        // An entry with no component word stays an invalid QColor, which flush treats as the
        // automatic colour.
        m_colourGiven = true;
    }

    // A byte of text: in the colour table ';' ends an entry; elsewhere it is text in
    // the code page, decoded with its neighbours so that two-byte pages work.
    void byte(char c)
    {
        if (consumeFallback())
            return;
        switch (state().destination) {
        case Destination::Skip:
            return;
        case Destination::ColourTable:
            // Entries are counted at each ';', so index 0 is the entry before the first ';', and
            // flush never uses it.
            if (c == ';') {
                m_colours.push_back(m_colourGiven ? QColor(m_red, m_green, m_blue) : QColor());
                m_red = m_green = m_blue = 0;
                m_colourGiven = false;
            }
            return;
        case Destination::Text:
        case Destination::FieldInstruction:
            // Bytes wait until a character, format change or group edge flushes them, so a
            // two-byte character written as two \' escapes still decodes as one.
            m_bytes += c;
            return;
        }
    }

    void hexByte()
    {
        // Both digits must be present; "\'4" at the end of the input is refused.
        if (m_pos + 2 > m_in.size())
            throw Malformed{QStringLiteral("A \\' escape is cut off.")};
        const int high = hexValue(m_in[m_pos]);
        const int low = hexValue(m_in[m_pos + 1]);
        if (high < 0 || low < 0)
            throw Malformed{QStringLiteral("A \\' escape is not two hexadecimal digits.")};
        m_pos += 2;
        // Example: \'e9 gives byte 0xE9, decoded later through the code page.
        byte(char(high * 16 + low));
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void unicode(int parameter)
    {
        const char16_t unit = char16_t(parameter < 0 ? parameter + 65536 : parameter);
        // Numbers outside the 16-bit range add no character, but they still start the fallback
        // count.
        if (parameter >= -32768 && parameter <= 65535)
            character(unit);
        m_fallbackLeft = state().fallbackCount;
    }

    // The characters after "\uN" stand in for readers without Unicode: dropped here.
    bool consumeFallback()
    {
        if (m_fallbackLeft == 0)
            return false;
        --m_fallbackLeft;
        return true;
    }
    void endFallback() { m_fallbackLeft = 0; }

    void character(char16_t c)
    {
        // This covers a raw tab in the text; callers from control words have already used their
        // fallback turn.
        if (consumeFallback())
            return;
        const Destination d = state().destination;
        if (d != Destination::Text && d != Destination::FieldInstruction)
            return;
        // Bytes gathered before this character are decoded first, so the text keeps its order.
        flushBytes();
        target() += QChar(c);
    }

    // Instruction text is kept apart from the document and read only by hyperlinkTarget.
    QString &target() { return state().destination == Destination::FieldInstruction ? m_fieldInstruction : m_text; }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        // Decoding uses the page in force at flush time, which is why \ansicpg flushes first.
        target() += m_codePage.decode(m_bytes);
        m_bytes.clear();
    }

    void paragraph()
    {
        // A paragraph word inside a field instruction, skipped group or colour table adds nothing.
        if (state().destination != Destination::Text)
            return;
        flush();
        // The block just ended was aligned when its text was flushed. The new block takes the
        // current alignment now, so an empty paragraph is aligned too.
        m_cursor.insertBlock();
        applyAlignment();
    }

    void applyAlignment()
    {
        QTextBlockFormat block = m_cursor.blockFormat();
        if (block.alignment() != state().alignment) {
            block.setAlignment(state().alignment);
            m_cursor.setBlockFormat(block);
        }
    }

    // Writes the text gathered so far with the format it was gathered under.
    void flush()
    {
        flushBytes();
        // Nothing is written before the first group or without pending text, so format changes
        // alone make no empty fragments.
        if (m_stack.empty() || m_text.isEmpty())
            return;
        const State &s = state();
        QTextCharFormat format;
        format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(s.italic);
        format.setFontUnderline(s.underline);
        // Half points to points: 24 gives 12 pt, and the clamp keeps this within 1 to 200.
        format.setFontPointSize(s.halfPoints / 2.0);
        // Index 0, an index past the table, or an entry with no components keeps the default
        // colour.
        if (s.colour > 0 && s.colour < int(m_colours.size()) && m_colours[s.colour].isValid())
            format.setForeground(m_colours[s.colour]);
        if (!s.href.isEmpty()) {
            format.setAnchor(true);
            format.setAnchorHref(s.href);
            format.setFontUnderline(true);
        }
        // The block is aligned before each insertion, so the last alignment set before its text
        // wins.
        applyAlignment();
        m_cursor.insertText(wellFormed(m_text), format);
        m_text.clear();
    }

    // "\uN" may give half of a surrogate pair; a lone half becomes U+FFFD.
    static QString wellFormed(QString text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Example: D83D followed by DE00 stays a pair. A D83D at the end or before an ordinary
            // letter becomes U+FFFD, and so does any lone low half.
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (text[i].isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
        return text;
    }

    QByteArrayView m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    std::vector<State> m_stack;
    std::vector<QColor> m_colours;
    CodePage m_codePage;
    QByteArray m_bytes; // text bytes not yet decoded
    QString m_text;     // text not yet written
    QString m_fieldInstruction;
    // Components of the colour-table entry being read; they are reset at each ';'.
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourGiven = false;
    int m_fallbackLeft = 0;
    // True only for the first control after a '{', and again after a \* there.
    bool m_groupStart = false;
    bool m_starred = false;
    // Set by \rtf; closing the outer group without it is refused.
    bool m_sawHeader = false;
};

} // namespace

RtfReader::Result RtfReader::read(QByteArrayView rtf, QTextDocument &document)
{
    // Cleared first, so the parser's cursor starts on an empty document.
    document.clear();
    Result result;
    try {
        Parser(rtf, document).run();
        // Runs only after the whole text has parsed.
        markWebLinks(document);
        result.ok = true;
    } catch (const Malformed &malformed) {
        // Text written before the error is removed, so a refusal leaves the document empty.
        document.clear();
        result.error = malformed.why;
    }
    return result;
}

} // namespace tarnwell
