/*
 * Turns an HTML body into plain text in one left-to-right pass. Tags become a space or, for block
 * elements, a line break; comments are skipped; entities are decoded; everything between the
 * opening and closing tag of a hidden element is dropped. The only state kept across the pass is
 * hiddenUntil, the name of the closing tag being waited for. tidyLines then squeezes the spaces
 * within each line and the runs of blank lines, so the pass may emit spare spaces and newlines
 * freely.
 */
#include "HtmlText.h"

#include <QHash>
#include <QStringList>

namespace tarnwell {

namespace {

// Elements whose content is not text for the reader.
bool isHiddenElement(const QString &name)
{
    return name == QLatin1String("script") || name == QLatin1String("style") || name == QLatin1String("head")
           || name == QLatin1String("title");
}

bool breaksLine(const QString &name)
{
    static const QStringList blocks = {QStringLiteral("br"), QStringLiteral("p"),  QStringLiteral("div"),
                                       QStringLiteral("tr"), QStringLiteral("li"), QStringLiteral("h1"),
                                       QStringLiteral("h2"), QStringLiteral("h3"), QStringLiteral("h4"),
                                       QStringLiteral("table"), QStringLiteral("blockquote")};
    // Names come from tagName without the slash, so an opening and a closing block tag both break
    // the line.
    return blocks.contains(name);
}

QString decodeEntity(const QString &entity)
{
    static const QHash<QString, QString> named = {
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("copy"), QStringLiteral("\u00a9")}, {QStringLiteral("euro"), QStringLiteral("\u20ac")},
    };
    if (entity.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = entity.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? entity.mid(2).toUInt(&ok, 16)
                                                                                       : entity.mid(1).toUInt(&ok, 10);
        // Zero, surrogate code points and values past U+10FFFF give an empty string, which makes
        // the caller keep the ampersand as text; "#x41" gives "A".
        if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            const char32_t c = code;
            return QString::fromUcs4(&c, 1);
        }
        return {};
    }
    // Names are matched in lower case, so "&AMP;" decodes too; an unknown name gives an empty
    // string.
    return named.value(entity.toLower());
}

// The element name of a tag's inside ("/p class=x" gives "p").
QString tagName(QStringView inside)
{
    qsizetype start = 0;
    if (start < inside.size() && inside.at(start) == QLatin1Char('/'))
        ++start;
    qsizetype end = start;
    // Only letters and digits count, so "h1" keeps its digit and "!DOCTYPE" gives an empty name,
    // which is neither hidden nor a block.
    while (end < inside.size() && (inside.at(end).isLetterOrNumber()))
        ++end;
    return inside.mid(start, end - start).toString().toLower();
}

// Example: "\n\n a  b \n\n\n c\n" gives "a b\n\nc". Leading blank lines are dropped, a run of
// blank lines keeps one, trailing blank lines go and each line is simplified.
QString tidyLines(const QString &text)
{
    QStringList lines;
    int blankRun = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString simple = line.simplified();
        if (simple.isEmpty()) {
            if (++blankRun > 1 || lines.isEmpty())
                continue;
        } else {
            blankRun = 0;
        }
        lines.append(simple);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString htmlToText(const QString &html)
{
    QString text;
    text.reserve(html.size());
    QString hiddenUntil; // the closing tag that ends a hidden element
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            if (html.mid(i, 4) == QLatin1String("<!--")) {
                const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
                // A comment with no end hides the rest of the page.
                i = end < 0 ? n : end + 3;
                continue;
            }
            const qsizetype end = html.indexOf(QLatin1Char('>'), i + 1);
            if (end < 0)
                break; // an unfinished tag shows nothing
            const QStringView inside = QStringView(html).mid(i + 1, end - i - 1);
            const QString name = tagName(inside);
            const bool closing = inside.startsWith(QLatin1Char('/'));
            i = end + 1;
            if (!hiddenUntil.isEmpty()) {
                // Inside a hidden element every other tag is skipped, and only the matching
                // closing tag ends it.
                if (closing && name == hiddenUntil)
                    hiddenUntil.clear();
                continue;
            }
            // A self-closed "<script/>" has no content to hide, so waiting for its closing tag
            // would swallow the rest of the page.
            if (!closing && isHiddenElement(name) && !inside.endsWith(QLatin1Char('/'))) {
                hiddenUntil = name;
                continue;
            }
            if (breaksLine(name))
                text.append(QLatin1Char('\n'));
            else
                text.append(QLatin1Char(' '));
            continue;
        }
        if (!hiddenUntil.isEmpty()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('&')) {
            const qsizetype semicolon = html.indexOf(QLatin1Char(';'), i + 1);
            // Only a semicolon within ten characters of the ampersand ends an entity, so an entity
            // name has at most nine characters; otherwise the ampersand is kept as text.
            if (semicolon > i && semicolon - i <= 10) {
                const QString decoded = decodeEntity(html.mid(i + 1, semicolon - i - 1));
                if (!decoded.isEmpty()) {
                    text.append(decoded);
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        text.append(c.isSpace() ? QLatin1Char(' ') : c); // source line ends are spaces in HTML
        ++i;
    }
    return tidyLines(text);
}

} // namespace tarnwell
