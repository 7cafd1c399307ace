#pragma once

#include "mail/MessageRow.h"
#include "mail/OperationOutcome.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace tarnwell {

class ActivityLog;
class AutomaticChecking;
class HeaderRowSink;
class MessageListModel;
class Pop3Client;
class RecycleBin;
class ServerOperation;
class SettingsStore;
class UserPrompter;
struct GeneralOptions;

// Deletes the marked messages of the current mailbox on its server (the Delete
// marked msgs command, key D, and the automatic pass with automatic deletion on).
//
// Each marked row is deleted only when the server still holds that very message
// (its unique id, or its size and exact header): one that another program removed
// or changed meanwhile is skipped, and a message and its byte-identical twin are
// both left alone. With copies kept, each message is downloaded into the recycle
// bin before its DELE; one that cannot be stored stops the run with nothing
// deleted. The deletion records go to the activity log once the server committed
// the deletions (its answer to QUIT); a run that fails writes none, and the counter
// and the list stay as they were.
class DeletionRun : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        ServerOperation &operation;
        HeaderRowSink &rows;
        Pop3Client &client;
        MessageListModel &list;
        AutomaticChecking &automatic;
        GeneralOptions &options; // the working copy: Automatic, Ask, Launch, Count, KeepDeleted
        SettingsStore &settings; // where the options are saved with the new count
        UserPrompter &prompter;
        ActivityLog &log;
        RecycleBin &bin;
    };

    // Asking "Really delete ...?" as the options say, or not at all (tarnwell-cli
    // clean --yes is the user's yes).
    enum class Confirmation { AsConfigured, Given };

    struct Outcome
    {
        OperationOutcome::Result result = OperationOutcome::Result::Ignored;
        QString message; // the failure, or why nothing was done
        QList<MessageRow> deleted; // as the list showed them, in list order
        QList<MessageRow> skipped; // marked, but no longer on the server as listed
    };

    static constexpr const char *kNothingMarked = "There were no messages marked to delete!";
    static constexpr const char *kReallyDelete = "Really delete %1 messages from server?";
    static constexpr const char *kDeletingTitle = "Deleting messages ... standby";
    static constexpr const char *kListingTitle = "Retrieving messages ... standby";

    explicit DeletionRun(const Parts &parts, QObject *parent = nullptr);
    ~DeletionRun() override;

    // What marked a row, for the recycle bin's index.
    void setWhyMarked(std::function<QString(int row)> whyMarked) { m_whyMarked = std::move(whyMarked); }
    // Why nothing may be deleted now (a rule file was rejected); empty when all is well.
    void setDeletionRefusal(std::function<QString()> refusal) { m_refusal = std::move(refusal); }
    // Launches the mail program, as its button does.
    void setLauncher(std::function<void()> launch) { m_launch = std::move(launch); }

    // The Delete marked msgs command (DeleteMessages): ignored while another server operation runs. Failures show no
    // message box: the status text and the log's error line tell.
    Outcome deleteMarked(Confirmation confirmation = Confirmation::AsConfigured);

    // The status text after a run: "There were k messages deleted", and the skipped.
    static QString doneText(int deleted, int skipped);

Q_SIGNALS:
    // The run is over and the list shows the mailbox as it is now (or, before the
    // mail program is launched, nothing).
    void finished(const tarnwell::DeletionRun::Outcome &outcome);

private:
    Outcome deleteMessages(Confirmation confirmation);
    bool deleteFlagged(const QList<int> &marked, QString &failure);
    void writeRecords(const QList<int> &deleted, const QList<int> &skipped);
    void raiseCounter(int deleted);
    void deleting(int index);
    void skipped(int index);

    Parts m_parts;
    std::function<QString(int)> m_whyMarked;
    std::function<void()> m_launch;
    std::function<QString()> m_refusal;
    bool m_deleting = false;
    int m_marked = 0;
    int m_position = 0;
};

} // namespace tarnwell
