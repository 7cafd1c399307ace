#include "CliCheckSession.h"

namespace tarnwell {

CliCheckSession::CliCheckSession(CliContext &context)
    : m_app(context.folder, context.settings, context.prompter)
{
    m_app.setRuleFilesNotice([&err = context.err](const QString &text) { err << text << "\n"; });
    QObject::connect(&m_app.serverOperation(), &ServerOperation::statusChanged, &m_app.serverOperation(),
                     [this](const QString &text) { m_status = text; });
}

CheckRun::Outcome CliCheckSession::check(std::optional<int> mailbox, RuleFiles ruleFiles)
{
    m_app.FormCreate();
    m_app.readRuleSettings();

    if (ruleFiles == RuleFiles::Save)
        m_app.recordChecks();

    // Nobody is there to answer: the run is unattended.
    m_app.automaticChecking().setUnattendedCheck(true);
    m_app.checkRun().setCurrentMailbox(mailbox.value_or(m_app.mailboxes().which()));
    return m_app.checkRun().btListClick(CheckRun::MailboxChoice::KeepCurrent);
}

bool CliCheckSession::takeMailboxOption(QStringList &arguments, std::optional<int> &mailbox)
{
    if (arguments.value(0) != QLatin1String("--mailbox"))
        return true;
    bool ok = false;
    const int slot = arguments.value(1).toInt(&ok);
    if (!ok || !MailboxList::isSlot(slot))
        return false;
    mailbox = slot;
    arguments.remove(0, 2);
    return true;
}

} // namespace tarnwell
