#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tarnwell {

struct HeaderEntry;
class MessageListModel;

// What the list's viewing commands show and ask, shared by the window and tarnwell-cli.
namespace ViewerTexts {

inline const QString kMoreThanOne =
    QStringLiteral("You have selected more than one message to view.  Only one message can be viewed at one "
                   "time.  The first one selected will be displayed.");

// Messages up to this size are downloaded without asking.
inline constexpr qint64 kLargeMessageBytes = 50000;
QString largeMessageQuestion(qint64 size);

// The headers viewer's text for these rows, in the order given: per row a line of
// 38 asterisks, "Subject : ... Sender : ...", another asterisk line and every header
// line of the row's listing entry (`headers` entry i belongs to row i).
QList<QByteArray> headerBlocks(const MessageListModel &list, const QList<HeaderEntry> &headers,
                               const QList<int> &rows);

} // namespace ViewerTexts

} // namespace tarnwell
