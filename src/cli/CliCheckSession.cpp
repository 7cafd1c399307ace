/*
 * Runs one unattended mailbox check for the command line on the same ApplicationContext the window
 * uses. The constructor sends rule notices to standard error and keeps the latest server status
 * text. check must start the application and load the rules before it picks a mailbox and runs the
 * check.
 */
#include "CliCheckSession.h"

namespace tarnwell {

CliCheckSession::CliCheckSession(CliContext &context) : m_app(context.folder, context.settings, context.prompter)
{
    // The lambda holds the context's error stream by reference, so the CliContext must outlive the
    // session.
    m_app.rules().setNotice([&err = context.err](const QString &text) { err << text << "\n"; });
    QObject::connect(&m_app.mail().serverOperation(), &ServerOperation::statusChanged, &m_app.mail().serverOperation(),
                     [this](const QString &text) { m_status = text; });
}

CheckRun::Outcome CliCheckSession::check(std::optional<int> mailbox, RuleFiles ruleFiles)
{
    m_app.start();
    m_app.rules().load();

    if (ruleFiles == RuleFiles::Save)
        m_app.recordChecks();

    // Nobody is there to answer: the run is unattended.
    m_app.schedule().automaticChecking().setUnattendedCheck(true);
    // With no slot given, the check uses the stored preferred slot from mailboxes().which().
    m_app.mail().checkRun().setCurrentMailbox(mailbox.value_or(m_app.mail().mailboxes().which()));
    return m_app.mail().checkRun().check(CheckRun::MailboxChoice::KeepCurrent);
}

bool CliCheckSession::takeMailboxOption(QStringList &arguments, std::optional<int> &mailbox)
{
    if (arguments.value(0) != QLatin1String("--mailbox"))
        return true;
    bool ok = false;
    const int slot = arguments.value(1).toInt(&ok);
    // A non-number, or a number outside the slot range, makes the whole argument list a usage
    // error.
    if (!ok || !MailboxList::isSlot(slot))
        return false;
    mailbox = slot;
    arguments.remove(0, 2);
    return true;
}

} // namespace tarnwell
