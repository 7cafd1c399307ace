/*
 * Stores the lines back to back in one byte array, with m_ends holding each line's running end
 * offset in it, so a line is recovered by slicing between neighbouring ends.
 */
#include "HeaderLines.h"

namespace tarnwell {

HeaderLines::HeaderLines(std::initializer_list<QByteArray> lines)
{
    for (const QByteArray &line : lines)
        append(line);
}

HeaderLines::HeaderLines(const QList<QByteArray> &lines)
{
    for (const QByteArray &line : lines)
        append(line);
}

void HeaderLines::append(QByteArrayView line)
{
    m_text.append(line);
    m_ends.append(quint32(m_text.size()));
}

void HeaderLines::squeeze()
{
    m_text.squeeze();
    m_ends.squeeze();
}

QByteArrayView HeaderLines::at(qsizetype index) const
{
    const qsizetype start = index == 0 ? 0 : qsizetype(m_ends.at(index - 1));
    return QByteArrayView(m_text).sliced(start, qsizetype(m_ends.at(index)) - start);
}

QList<QByteArray> HeaderLines::toList() const
{
    QList<QByteArray> lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        lines.append(at(i).toByteArray());
    return lines;
}

} // namespace tarnwell
