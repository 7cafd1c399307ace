#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <initializer_list>

namespace tarnwell {

// The header lines of one message kept in one block: the lines' bytes back to
// back and the end of each, so a header of many short lines costs its bytes and
// four more per line instead of an allocation per line.
class HeaderLines
{
public:
    HeaderLines() = default;
    HeaderLines(std::initializer_list<QByteArray> lines);
    HeaderLines(const QList<QByteArray> &lines);

    void append(QByteArrayView line);
    HeaderLines &operator<<(const QByteArray &line)
    {
        append(line);
        return *this;
    }
    // Gives back what growing left unused.
    void squeeze();

    qsizetype size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    // Valid while these lines are neither changed nor destroyed.
    QByteArrayView at(qsizetype index) const;
    // The lines as byte arrays of their own, for code that reads such a list.
    QList<QByteArray> toList() const;
    // The bytes kept (without line ends).
    qsizetype textSize() const { return m_text.size(); }

    friend bool operator==(const HeaderLines &a, const HeaderLines &b)
    {
        return a.m_ends == b.m_ends && a.m_text == b.m_text;
    }
    friend bool operator==(const HeaderLines &a, const QList<QByteArray> &b) { return a == HeaderLines(b); }

private:
    QByteArray m_text;
    QList<quint32> m_ends; // of each line in m_text
};

} // namespace tarnwell
