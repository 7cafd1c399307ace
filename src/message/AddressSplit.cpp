#include "AddressSplit.h"

#include "message/HeaderField.h"
#include "message/TextCut.h"

namespace tarnwell {

namespace {

QByteArray tidy(const QByteArray &part)
{
    QByteArray text = part.trimmed();
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == '"')
        ++begin;
    while (end > begin && text.at(end - 1) == '"')
        --end;
    return cutText(text.mid(begin, end - begin));
}

// One past the end of the quoted string or comment that opens at `at`; an unclosed
// one runs to the end of the value. Comments nest; a backslash quotes the next byte.
qsizetype skipEnclosed(const QByteArray &value, qsizetype at)
{
    const char open = value.at(at);
    const char close = open == '"' ? '"' : ')';
    int depth = 1;
    for (qsizetype i = at + 1; i < value.size(); ++i) {
        const char c = value.at(i);
        if (c == '\\') {
            ++i;
        } else if (c == close) {
            if (--depth == 0)
                return i + 1;
        } else if (open == '(' && c == '(') {
            ++depth;
        }
    }
    return value.size();
}

// The first `wanted` byte outside quoted strings (and, when asked, comments).
qsizetype findStructural(const QByteArray &value, char wanted, bool skipComments)
{
    for (qsizetype i = 0; i < value.size();) {
        const char c = value.at(i);
        if (c == wanted)
            return i;
        if (c == '"' || (skipComments && c == '('))
            i = skipEnclosed(value, i);
        else
            ++i;
    }
    return -1;
}

} // namespace

MailAddress splitAddress(const QByteArray &sentValue)
{
    const qsizetype open = findStructural(sentValue, '<', true);
    if (open >= 0) {
        const qsizetype close = sentValue.indexOf('>', open + 1);
        if (close < 0)
            return {{}, tidy(readableText(sentValue))};
        const QByteArray name = sentValue.left(open) + sentValue.mid(close + 1);
        return {tidy(sentValue.mid(open + 1, close - open - 1)), tidy(readableText(name))};
    }
    const qsizetype paren = findStructural(sentValue, '(', false);
    if (paren >= 0) {
        QByteArray name = sentValue.mid(paren + 1);
        name.chop(1);
        return {tidy(readableText(sentValue.left(paren))), tidy(readableText(name))};
    }
    return {tidy(readableText(sentValue)), {}};
}

MailAddress addressField(const QList<QByteArray> &lines, const QByteArray &name)
{
    return splitAddress(unfoldedField(lines, name));
}

} // namespace tarnwell
