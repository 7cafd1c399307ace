/*
 * Builds the texts the list's viewing commands show: the question asked before a large download,
 * and the headers viewer's text assembled from the list's rows and their header-list entries.
 */
#include "ViewerTexts.h"

#include "MessageListModel.h"

#include "platform/pop3/HeaderEntry.h"

namespace tarnwell::ViewerTexts {

QString largeMessageQuestion(qint64 size)
{
    // The size is given in bytes as passed, with no rounding or unit change, for example "...
    // quite large - 72000 bytes. Are you sure ...".
    return QStringLiteral("The message you have selected to view is quite large - ") + QString::number(size)
           + QStringLiteral(" bytes. ") + QStringLiteral("Are you sure you wish to download and view it?");
}

QList<QByteArray> headerBlocks(const MessageListModel &list, const QList<HeaderEntry> &headers,
                               const QList<int> &rows)
{
    const QByteArray stars(38, '*');
    QList<QByteArray> lines;
    for (int row : rows) {
        // Indexes outside the list add nothing, not even the asterisk lines.
        if (row < 0 || row >= list.count())
            continue;
        const MessageRow &message = list.row(row);
        lines.append(stars);
        lines.append("Subject : " + message.subject + " Sender : " + message.sender);
        lines.append(stars);
        // A row with no header entry at its index still gets its three title lines, just no header
        // lines under them.
        if (row < headers.size()) {
            for (const QByteArray &line : headers.at(row).lines.toList())
                lines.append(line);
        }
    }
    return lines;
}

} // namespace tarnwell::ViewerTexts
