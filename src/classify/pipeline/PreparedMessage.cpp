/*
 * Holds one message's input and works out, on first request, the views the rule tables ask for:
 * uppercased subject and sender parts, the uppercased header lines packed into one buffer, their
 * byte-pair set, fields looked up by name, and the From and To addresses. Each view has a ready
 * flag that reset clears, so reset must come before each new message; until then every view is
 * computed once and reused.
 */
#include "PreparedMessage.h"

#include "classify/text/AsciiCase.h"
#include "classify/text/SenderAddress.h"
#include "message/AddressSplit.h"
#include "message/HeaderField.h"

#include <algorithm>

namespace tarnwell {

void PreparedMessage::reset(MessageInput input)
{
    m_input = std::move(input);
    // The last header line is left out of the line-based views (foldLines, linePairs), and a
    // message with no header lines gives 0, not -1. field() and the address lookups still read
    // every line.
    m_examinedLines = int(std::max<qsizetype>(0, m_input.headerLines.size() - 1));
    for (Folded *f : {&m_subject, &m_sender, &m_realName, &m_localPart, &m_domain})
        f->ready = false;
    m_linesReady = false;
    m_pairsReady = false;
    m_fields.clear();
    m_fromReady = m_toReady = false;
}

FoldedText PreparedMessage::folded(QByteArrayView text, Folded &cache)
{
    if (!cache.ready) {
        foldInto(text, cache.buffer);
        cache.ready = true;
    }
    // The original text travels with its uppercased copy, so case-sensitive tests can read the
    // first and all others the second.
    return {text, cache.buffer};
}

FoldedText PreparedMessage::subject()
{
    return folded(m_input.subject, m_subject);
}

FoldedText PreparedMessage::sender()
{
    return folded(m_input.sender, m_sender);
}

FoldedText PreparedMessage::realName()
{
    return folded(m_input.realName, m_realName);
}

FoldedText PreparedMessage::senderLocalPart()
{
    const QByteArrayView address = m_input.sender;
    const qsizetype at = address.indexOf('@');
    // With no '@' the whole address counts as its local part.
    return folded(at < 0 ? address : address.first(at), m_localPart);
}

FoldedText PreparedMessage::senderDomain()
{
    // The domain is kept in a member because the returned text refers to it after this call ends.
    if (!m_domain.ready)
        m_domainText = tarnwell::senderDomain(m_input.sender);
    return folded(m_domainText, m_domain);
}

void PreparedMessage::foldLines()
{
    m_lineStarts.clear();
    qsizetype total = 0;
    // Sizes are summed first so the buffer is allocated once and the output pointer stays valid
    // while lines are copied in.
    for (int i = 0; i < m_examinedLines; ++i)
        total += m_input.headerLines.at(i).size();
    m_upperLines.resize(total);
    char *out = m_upperLines.data();
    qsizetype at = 0;
    for (int i = 0; i < m_examinedLines; ++i) {
        const QByteArray &line = m_input.headerLines.at(i);
        m_lineStarts.push_back(at);
        out = std::transform(line.begin(), line.end(), out, upperAscii);
        at += line.size();
    }
    // A final end offset lets foldedLine take line i's length as starts[i+1] - starts[i]. Lines of
    // 5 and 3 bytes give starts 0, 5, 8.
    m_lineStarts.push_back(at);
    m_linesReady = true;
}

FoldedText PreparedMessage::foldedLine(int index)
{
    if (!m_linesReady)
        foldLines();
    // index must be below examinedLineCount(); nothing checks it here.
    const qsizetype start = m_lineStarts[size_t(index)];
    const qsizetype size = m_lineStarts[size_t(index) + 1] - start;
    return {m_input.headerLines.at(index), QByteArrayView(m_upperLines).sliced(start, size)};
}

const BigramSet &PreparedMessage::linePairs()
{
    if (!m_pairsReady) {
        m_linePairs.clear();
        // Pairs from all examined lines go into one set, so a pattern's pairs can be tested
        // against the whole header at once.
        for (int i = 0; i < m_examinedLines; ++i)
            m_linePairs.addText(foldedLine(i).upper);
        m_pairsReady = true;
    }
    return m_linePairs;
}

QByteArray PreparedMessage::field(QByteArrayView name)
{
    // This is a linear search over the names asked for so far, so each distinct name is read from
    // the header lines once per message. Names compare exactly, so "From" and "FROM" get separate
    // entries.
    for (const auto &[known, value] : m_fields) {
        if (known == name)
            return value;
    }
    const QByteArray key = name.toByteArray();
    m_fields.emplace_back(key, headerField(m_input.headerLines, key));
    return m_fields.back().second;
}

const QByteArray &PreparedMessage::fromAddress()
{
    if (!m_fromReady) {
        // Only the address part of From is kept, and it is parsed once per message.
        m_fromAddress = addressField(m_input.headerLines, "From").address;
        m_fromReady = true;
    }
    return m_fromAddress;
}

const QByteArray &PreparedMessage::toAddress()
{
    if (!m_toReady) {
        m_toAddress = addressField(m_input.headerLines, "To").address;
        m_toReady = true;
    }
    return m_toAddress;
}

} // namespace tarnwell
