#include "ApplicationContext.h"

#include "platform/SettingsStore.h"

namespace tarnwell {

ApplicationContext::ApplicationContext(const DataFolder &folder, SettingsStore &settings, UserPrompter &prompter)
    : m_folder(folder),
      m_settings(settings),
      m_prompter(prompter),
      m_general(folder, settings, m_formats, prompter),
      m_mail(settings, prompter, m_formats, m_schedule.automaticChecking(), m_general.checkOptions(), m_general.options()),
      m_rules(folder, prompter, m_mail)
{}

void ApplicationContext::start()
{
    m_general.readStartSettings();
    AutomaticChecking &automatic = m_schedule.automaticChecking();
    // The window's captions switch automatic checking on.
    automatic.setEnabled(false, m_general.minutesAtStart());
    automatic.setUnattendedCheck(false);
    m_rules.start([this](const QString &text) { m_mail.serverOperation().reportStatus(text); });
    m_mail.start(m_folder, m_settings.integer(QStringLiteral("Server"), QStringLiteral("Which"), 1),
                 m_general.dialUpAtStart());
}

void ApplicationContext::recordChecks()
{
    if (m_recordingChecks)
        return;
    m_recordingChecks = true;
    ActivityLog &log = m_general.activityLog();
    QObject::connect(&m_mail.serverOperation(), &ServerOperation::errorOccurred, &m_mail.serverOperation(),
                     [&log](const QString &text, const QString &userName, const QString &server) {
                         log.writeErrorLine(text, userName, server);
                     });
    QObject::connect(&m_mail.checkRun(), &CheckRun::checkEnded, &m_mail.checkRun(),
                     [this, &log](int messages, const QString &userName, const QString &server) {
                         log.writeCheckLine(messages, userName, server);
                         m_rules.save();
                     });
}

} // namespace tarnwell
