/*
 * Builds the explanation lines that say why a message got its mark. Each line is an outcome
 * prefix, then the subject and condition, then the quoted pattern when it is not blank. Nothing is
 * recorded unless explanation mode is on.
 */
#include "ReasonList.h"

#include "base/BlankText.h"

namespace tarnwell {

namespace {
constexpr QByteArrayView kWhiteList = "White List : ";
constexpr QByteArrayView kDelete = "Delete   : ";
constexpr QByteArrayView kQuestion = "Question : ";
constexpr QByteArrayView kCaseNote = " (Case Sensitive)";
} // namespace

QByteArray ReasonList::reasonLine(QByteArrayView prefix, QByteArrayView subject, QByteArrayView condition,
                                  QByteArrayView pattern, bool caseSensitive)
{
    QByteArray line;
    line.reserve(prefix.size() + subject.size() + condition.size() + pattern.size() + kCaseNote.size() + 6);
    line.append(prefix).append(' ').append(subject).append(' ').append(condition);
    // A blank pattern ends the line after the condition, with no quotes and no case note.
    if (isBlankText(pattern))
        return line;
    line.append(" \"").append(pattern).append("\" ");
    if (caseSensitive)
        line.append(kCaseNote);
    return line;
}

void ReasonList::whyAdd(bool deletes, QByteArrayView subject, QByteArrayView condition, QByteArrayView pattern,
                        bool caseSensitive)
{
    if (!m_explaining)
        return;
    // whyExcept sets the white-list flag only around its own call, so white-list wording never
    // reaches later delete or question lines.
    const QByteArrayView prefix = m_whiteListWording ? kWhiteList : deletes ? kDelete : kQuestion;
    m_lines.append(reasonLine(prefix, subject, condition, pattern, caseSensitive));
}

void ReasonList::whyExcept(QByteArrayView subject, QByteArrayView condition, bool caseSensitive,
                           QByteArrayView pattern)
{
    m_whiteListWording = true;
    whyAdd(false, subject, condition, pattern, caseSensitive);
    m_whiteListWording = false;
}

} // namespace tarnwell
