/*
 * Downloads one listed message into a private file. It flags the message's row on the shared POP3
 * client and executes the flag inside a ServerOperation talk. The claim comes first, so a request
 * made while another server operation runs returns an empty Outcome. Signal connections parented
 * to a local QObject report progress and save the matching message as it arrives. The result
 * depends on the client's success, the write and whether the file exists.
 */
#include "BodyDownload.h"

#include "MessageFiles.h"
#include "MessageListModel.h"
#include "ServerOperation.h"
#include "ViewerTexts.h"

#include "platform/JoinPath.h"
#include "platform/PrivateFiles.h"
#include "platform/UserPrompter.h"
#include "platform/pop3/Pop3Client.h"

#include <QFile>

namespace tarnwell {

namespace {

const QString kStandby = QStringLiteral("Retrieving message ... standby");

// A fresh file, created readable by the user alone (an older one of the same name
// may have other rights).
QString saveMessage(const QString &path, const QByteArray &bytes)
{
    // Removing the old file lets NewOnly succeed, and the new file gets the private rights instead
    // of keeping an older file's rights.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, PrivateFiles::kFile)
        || file.write(bytes) != bytes.size() || !file.flush())
        return QStringLiteral("Could not write ") + path + QStringLiteral(": ") + file.errorString();
    return {};
}

} // namespace

BodyDownload::Outcome BodyDownload::download(int row, bool ask)
{
    ServerOperation &operation = m_parts.operation;
    Pop3Client &client = m_parts.client;
    const ServerOperation::Claim claim = operation.claim();
    if (!claim)
        return {};
    // The row must lie inside both the list and the client's headers, because the client is
    // flagged by the same row number.
    if (row < 0 || row >= m_parts.list.count() || row >= client.headers().size()) {
        const QString text = QStringLiteral("Message %1 is not in the list; check the mailbox again.").arg(row);
        return {OperationOutcome::Result::Refused, text, {}};
    }

    const qint64 size = m_parts.list.row(row).size;
    if (ask && size > ViewerTexts::kLargeMessageBytes
        && !m_parts.prompter.confirm(ViewerTexts::largeMessageQuestion(size)))
        return {OperationOutcome::Result::Refused, {}, {}};

    const QString path = JoinPath(client.messageDirectory(), MessageFiles::fileName(row));
    QString writeFailure;
    QObject scope; // the connections live for this download only
    QObject::connect(&client, &Pop3Client::retrievalStarted, &scope, [&](int index) {
        operation.reportProgress(QStringLiteral("Retrieving ... "), 0, 0);
        operation.reportStatus(QStringLiteral("Retrieving ") + QString::number(index + 1));
    });
    QObject::connect(&client, &Pop3Client::messageReceived, &scope, [&](int index, const QByteArray &message) {
        // Only the requested row is saved. A write failure is kept, so it can be reported after
        // the talk in place of a generic message.
        if (index == row)
            writeFailure = saveMessage(path, message);
    });
    QObject::connect(&client, &Pop3Client::retrievalEnded, &scope, [&](int index) {
        operation.reportStatus(QStringLiteral("Message ") + QString::number(index + 1) + QStringLiteral(" retrieved"));
    });

    bool saved = false;
    const QString failure = operation.talk(kStandby, [&] {
        client.ClearFlags();
        client.FlagForRetrieval(row);
        const bool worked = client.ExecuteFlagged();
        // Success needs all three: the server exchange worked, the write reported no error and the
        // file is on disk.
        saved = worked && writeFailure.isEmpty() && QFile::exists(path);
        return worked;
    });
    // The flags are cleared on every path, so a later execute does not fetch this row again.
    client.ClearFlags();
    // talk returns a null string when the exchange worked; any other string is its failure text.
    if (!failure.isNull())
        return {OperationOutcome::Result::Failed, failure, {}};
    if (!saved) {
        const QString text = writeFailure.isEmpty() ? QStringLiteral("The server sent no message to view.") : writeFailure;
        if (operation.isInteractive())
            m_parts.prompter.error(text);
        return {OperationOutcome::Result::Failed, text, {}};
    }
    return {OperationOutcome::Result::Done, {}, path};
}

} // namespace tarnwell
