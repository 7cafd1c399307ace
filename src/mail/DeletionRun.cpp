/*
 * Deletes the marked rows of the current list from the server in one talk, then records the result
 * and lists the mailbox again. deleteMarked claims the server operation and pauses automatic
 * checking. deleteMessages gathers the marked rows, applies the optional refusal hook and the
 * confirmation, and calls deleteFlagged, which flags the rows, installs DeletedMessageCopies when
 * copies are kept, and executes. The client's lastDeletions then splits rows into deleted and
 * skipped, which feed the outcome, the log and the saved counter, before the list is cleared and
 * listed again unless the mail program takes over. The deletionSent and messageSkipped handlers
 * report progress only while m_deleting is set.
 */
#include "DeletionRun.h"

#include "AutomaticChecking.h"
#include "DeletedMessageCopies.h"
#include "HeaderRowSink.h"
#include "MessageListModel.h"
#include "ServerOperation.h"

#include "accounts/GeneralOptionFields.h"
#include "accounts/GeneralOptions.h"
#include "activity/ActivityLog.h"
#include "base/Mark.h"
#include "platform/ByteText.h"
#include "platform/UserPrompter.h"
#include "platform/pop3/Pop3Client.h"
#include "recyclebin/RecycleBin.h"

#include <QHash>

#include <optional>

namespace tarnwell {

namespace {

LogRecords::DeletedMessage deletedMessage(const MessageRow &row, const Pop3Client &client)
{
    return {client.server(),        client.userName(),         displayText(row.subject), displayText(row.sender),
            displayText(row.realName), row.size,                 displayText(row.date)};
}

} // namespace

DeletionRun::DeletionRun(const Parts &parts, QObject *parent) : QObject(parent), m_parts(parts)
{
    // Connected once for the object's lifetime; the handlers ignore any signal that arrives
    // outside a deletion.
    connect(&parts.client, &Pop3Client::deletionSent, this, &DeletionRun::deleting);
    connect(&parts.client, &Pop3Client::messageSkipped, this, &DeletionRun::skipped);
}

DeletionRun::~DeletionRun() = default;

QString DeletionRun::doneText(int deleted, int skipped)
{
    QString text = QStringLiteral("There were %1 messages deleted").arg(deleted);
    if (skipped > 0)
        text += QStringLiteral("; %1 no longer on the server as listed, left alone").arg(skipped);
    return text;
}

DeletionRun::Outcome DeletionRun::deleteMarked(Confirmation confirmation)
{
    const ServerOperation::Claim claim = m_parts.operation.claim();
    if (!claim)
        return {};
    // No automatic check starts while the question is open or the run goes on.
    const AutomaticChecking::Pause pause = m_parts.automatic.pause();
    // The pause lasts until return, so finished is emitted while automatic checking is still held.
    const Outcome outcome = deleteMessages(confirmation);
    Q_EMIT finished(outcome);
    return outcome;
}

DeletionRun::Outcome DeletionRun::deleteMessages(Confirmation confirmation)
{
    MessageListModel &list = m_parts.list;
    const GeneralOptions &options = m_parts.options;
    ServerOperation &operation = m_parts.operation;

    const int rows = list.count();
    QList<int> marked;
    for (int i = 0; i < rows; ++i) {
        if (isMarkedForDeletion(list.mark(i)))
            marked.append(i);
    }
    const int k = int(marked.size());
    // A confirmation is asked only for an AsConfigured run, with automatic checking off and "ask"
    // on, so automatic runs never prompt.
    const bool asking = confirmation == Confirmation::AsConfigured && !options.automatic && options.ask;
    if (k == 0) {
        if (asking)
            m_parts.prompter.information(QString::fromLatin1(kNothingMarked));
        // Nothing marked is refused even when no one was told.
        return {OperationOutcome::Result::Refused, QString::fromLatin1(kNothingMarked), {}, {}};
    }
    // A non-empty text from the refusal hook stops the deletion before any question or connection.
    const QString refusal = m_refusal ? m_refusal() : QString();
    if (!refusal.isEmpty()) {
        operation.reportStatus(refusal);
        if (operation.isInteractive())
            m_parts.prompter.error(refusal);
        return {OperationOutcome::Result::Refused, refusal, {}, {}};
    }
    if (asking && !m_parts.prompter.confirm(QString::fromLatin1(kReallyDelete).arg(k)))
        return {OperationOutcome::Result::Refused, {}, {}, {}};

    QString failure;
    if (!deleteFlagged(marked, failure))
        return {OperationOutcome::Result::Failed, failure, {}, {}};

    Outcome outcome{OperationOutcome::Result::Done, {}, {}, {}};
    // These indexes are list rows, read before list.clear below empties the list.
    const Pop3Client::Deletions done = m_parts.client.lastDeletions();
    for (const int i : done.deleted)
        outcome.deleted.append(list.row(i));
    for (const int i : done.skipped)
        outcome.skipped.append(list.row(i));
    writeRecords(done.deleted, done.skipped);
    raiseCounter(int(done.deleted.size()));

    list.clear();
    // With mail left to read the mail program takes over; it lists the mailbox itself.
    const bool launchInstead = !options.automatic && options.launch && k < rows;
    if (!launchInstead) {
        operation.talk(
            QString::fromLatin1(kListingTitle),
            [this] {
                const HeaderRowSink::Listing listing(m_parts.rows);
                return m_parts.client.ListHeaders();
            },
            ServerOperation::FailureBox::None);
    }
    operation.reportStatus(doneText(int(done.deleted.size()), int(done.skipped.size())));
    // The mail program starts only for an interactive user, and only when unmarked rows remain.
    if (k < rows && operation.isInteractive() && options.launch && m_launch)
        m_launch();
    return outcome;
}

// One connection: each marked message found again by its identity, copied into the
// recycle bin when copies are kept, deleted, and QUIT to commit.
bool DeletionRun::deleteFlagged(const QList<int> &marked, QString &failure)
{
    Pop3Client &client = m_parts.client;
    client.ClearFlags();
    for (const int i : marked)
        client.FlagForDeletion(i);

    std::optional<DeletedMessageCopies> copies;
    if (m_parts.options.keepDeletedDays > 0) {
        // Asked before the connection opens: explaining a mark may look a domain up.
        QHash<int, QString> reasons;
        // The reasons are copied into the lambda, so the keeper answers from this map during the
        // connection and looks nothing up.
        if (m_whyMarked) {
            for (const int i : marked)
                reasons.insert(i, m_whyMarked(i));
        }
        copies.emplace(m_parts.bin, m_parts.list, client, [reasons](int row) { return reasons.value(row); });
    }
    // The keeper pointer is cleared right after the talk, before copies goes out of scope.
    client.setMessageKeeper(copies ? &*copies : nullptr);

    // Progress counts from 1, so the first deletionSent shows 1 of m_marked.
    m_marked = int(marked.size());
    m_position = 1;
    m_deleting = true;
    const QString worded = m_parts.operation.talk(
        QString::fromLatin1(kDeletingTitle), [&client] { return client.ExecuteFlagged(); },
        ServerOperation::FailureBox::None);
    m_deleting = false;
    client.setMessageKeeper(nullptr);
    if (worded.isNull())
        return true;
    // The client's own words: the deletion has no connection message to add.
    failure = client.lastFailure().text;
    client.ClearFlags();
    // The server did not commit, so copies already in the bin are taken out again.
    if (copies)
        copies->discard();
    return false;
}

void DeletionRun::writeRecords(const QList<int> &deleted, const QList<int> &skipped)
{
    ActivityLog &log = m_parts.log;
    const Pop3Client &client = m_parts.client;
    log.OpenLogFile();
    for (const int i : deleted)
        log.writeDeletionRecord(deletedMessage(m_parts.list.row(i), client));
    for (const int i : skipped) {
        log.writeErrorLine(QStringLiteral("Not deleted, no longer on the server as listed: ")
                               + displayText(m_parts.list.row(i).subject),
                           client.userName(), client.server());
    }
    log.CloseLogFile();
}

void DeletionRun::raiseCounter(int deleted)
{
    GeneralOptions &options = m_parts.options;
    bool ok = false;
    // A count that does not parse or is not positive starts from 0; for example "abc" with 4
    // deleted is saved as "4".
    const qint64 count = options.count.trimmed().toLongLong(&ok);
    options.count = QString::number((ok && count > 0 ? count : 0) + deleted);
    SaveGeneralSettings(options, m_parts.settings);
}

void DeletionRun::deleting(int index)
{
    if (!m_deleting || index < 0 || index >= m_parts.list.count())
        return;
    const QString subject = displayText(m_parts.list.row(index).subject);
    // m_position goes up once per message actually sent for deletion; skipped messages do not
    // advance it.
    m_parts.operation.reportProgress(QStringLiteral("Deleting ") + subject, m_marked, m_position++);
    m_parts.operation.reportStatus(QStringLiteral("Deleting %1 %2").arg(index + 1).arg(subject));
}

void DeletionRun::skipped(int index)
{
    if (!m_deleting || index < 0 || index >= m_parts.list.count())
        return;
    const QString subject = displayText(m_parts.list.row(index).subject);
    m_parts.operation.reportStatus(
        QStringLiteral("Not deleting %1 %2: no longer on the server as listed").arg(index + 1).arg(subject));
}

} // namespace tarnwell
