/*
 * Starts the user's mail program. start checks the setting and starts it, and message gives the
 * error text. launch adds the busy check, a pause of automatic checking, the error prompt, and the
 * handover that empties the list and cancels the client.
 */
#include "MailProgramLaunch.h"

#include "AutomaticChecking.h"
#include "MessageListModel.h"
#include "ServerOperation.h"

#include "accounts/MailProgram.h"
#include "platform/UserPrompter.h"
#include "platform/mailprogram/MailProgramStart.h"
#include "platform/pop3/Pop3Client.h"

namespace tarnwell {

MailProgramLaunch::MailProgramLaunch(MessageListModel &list, Pop3Client &client, const ServerOperation &operation,
                                     AutomaticChecking &schedule, UserPrompter &prompter, QObject *parent)
    : QObject(parent), m_list(list), m_client(client), m_operation(operation), m_schedule(schedule),
      m_prompter(prompter)
{
}

MailProgramLaunch::Outcome MailProgramLaunch::start(const QString &mailer)
{
    // An unset program is reported as NotSet without trying to start anything.
    if (!isMailProgramSet(mailer))
        return Outcome::NotSet;
    return startMailProgram(mailer) ? Outcome::Started : Outcome::Failed;
}

QString MailProgramLaunch::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::NotSet:
        return QString::fromLatin1(kNotSpecified);
    case Outcome::Failed:
        return QString::fromLatin1(kUnableToLaunch);
    case Outcome::Started:
    // Started and Busy have no error text, so message returns an empty string for them.
    case Outcome::Busy:
        break;
    }
    return {};
}

MailProgramLaunch::Outcome MailProgramLaunch::launch(const QString &mailer)
{
    if (m_operation.isBusy())
        return Outcome::Busy;
    // Held until launch returns, covering both the start and the handover.
    const AutomaticChecking::Pause pause = m_schedule.pause();
    const Outcome outcome = start(mailer);
    if (outcome != Outcome::Started) {
        m_prompter.error(message(outcome));
        return outcome;
    }
    m_list.clear();
    m_client.Cancel();
    Q_EMIT handedOver();
    return outcome;
}

} // namespace tarnwell
