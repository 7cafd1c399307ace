#pragma once

#include <QByteArrayView>
#include <QString>

class QTextDocument;

namespace tarnwell {

// A small, strict reader of Rich Text Format into a QTextDocument: groups,
// paragraphs, line breaks and tabs, bold, italic, underline, font sizes, colours
// from the colour table, alignment, "\'hh" in the document's code page, "\uN" with
// its fallback, HYPERLINK fields; font tables, style sheets, pictures, objects and
// every "{\*...}" destination are passed over. Unknown control words are ignored,
// as the format asks; broken syntax (no "{\rtf" start, unbalanced or too deeply
// nested groups, malformed control words or escapes, "\bin" past the end) is an
// error, and the document is then left empty.
class RtfReader
{
public:
    static constexpr int kMaxDepth = 100;

    struct Result
    {
        bool ok = false;
        QString error;
    };

    static Result read(QByteArrayView rtf, QTextDocument &document);
};

} // namespace tarnwell
