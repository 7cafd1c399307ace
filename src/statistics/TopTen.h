#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tarnwell {

// One bar of a top-ten chart.
struct TopBar
{
    int count = 0;
    QString text;

    friend bool operator==(const TopBar &, const TopBar &) = default;
};

// The most frequent texts, top first, at most ten. The ranking lines read
// "count<TAB>text" with the count padded to four digits and are ordered as text
// without regard to case, so among equal counts the later text comes first and a
// count of five digits ranks by its text, not its value; an empty text takes one of
// the ten places but gives no bar.
QList<TopBar> topTen(QStringList texts);

} // namespace tarnwell
