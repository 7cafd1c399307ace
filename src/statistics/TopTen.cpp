/*
 * Ranks texts by frequency. It sorts them ignoring case, counts each run of equal neighbours, and
 * writes each run as a zero-padded count line. It then sorts those lines as text and reads the
 * last ten backwards, so the highest count comes first.
 */
#include "TopTen.h"

#include <algorithm>

namespace tarnwell {

namespace {

constexpr int kPlaces = 10;

bool caseless(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

QList<TopBar> topTen(QStringList texts)
{
    std::stable_sort(texts.begin(), texts.end(), caseless);
    QStringList ranking;
    for (qsizetype i = 0; i < texts.size();) {
        qsizetype next = i + 1;
        // Runs are ended by exact equality, even though the sort before ignored case.
        while (next < texts.size() && texts.at(next) == texts.at(i))
            ++next;
        // Three copies of spam.com become the line "0003\tspam.com", so a text sort of these lines
        // orders them by count.
        ranking.append(QStringLiteral("%1\t%2").arg(next - i, 4, 10, QLatin1Char('0')).arg(texts.at(i)));
        i = next;
    }
    std::stable_sort(ranking.begin(), ranking.end(), caseless);

    QList<TopBar> bars;
    // With 14 ranking lines, i runs from 13 down to 4, which gives ten lines. With fewer than ten
    // lines, it runs down to 0.
    const qsizetype last = std::max<qsizetype>(0, ranking.size() - kPlaces);
    for (qsizetype i = ranking.size() - 1; i >= last; --i) {
        const QString &line = ranking.at(i);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString text = line.mid(tab + 1);
        if (!text.isEmpty())
            bars.append({line.left(tab).toInt(), text});
    }
    return bars;
}

} // namespace tarnwell
