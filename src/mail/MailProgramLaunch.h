#pragma once

#include <QObject>
#include <QString>

namespace tarnwell {

class AutomaticChecking;
class MessageListModel;
class Pop3Client;
class ServerOperation;
class UserPrompter;

// The launch command ("&Launch e-mail program", the Mail program page's button and
// the end of a deletion run): hands the mailbox over to the user's mail program.
class MailProgramLaunch : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { NotSet, Failed, Started, Busy };

    static constexpr const char *kNotSpecified = "Mail program not specified in the general settings. ";
    static constexpr const char *kUnableToLaunch = "Unable to launch mail program. ";

    MailProgramLaunch(MessageListModel &list, Pop3Client &client, const ServerOperation &operation,
                      AutomaticChecking &schedule, UserPrompter &prompter, QObject *parent = nullptr);

    // btLaunchClick: starts the program that `mailer` (the mail program setting as it
    // stands) names, with the check tick paused. Once it runs, the list is emptied and any
    // connection the client keeps is closed, so that the mail program can log in;
    // otherwise the user is told why not. Ignored while an operation talks to the
    // server: closing its connection would cut it off.
    Outcome launch(const QString &mailer);

    // The start alone, for callers without a list.
    static Outcome start(const QString &mailer);
    // The error text of NotSet and Failed.
    static QString message(Outcome outcome);

Q_SIGNALS:
    // The program runs and the list is empty: the window shows its idle buttons.
    void handedOver();

private:
    MessageListModel &m_list;
    Pop3Client &m_client;
    const ServerOperation &m_operation;
    AutomaticChecking &m_schedule;
    UserPrompter &m_prompter;
};

} // namespace tarnwell
