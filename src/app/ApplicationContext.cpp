/*
 * Builds the engine's services and wires them together. The constructor hands each service the
 * references it needs and installs the deletion run's callbacks, which reach the rules and mail
 * session through this. start() readies the services in order, settings first. recordChecks()
 * connects the server operation's, check run's and automatic pass's signals to the activity log,
 * once.
 */
#include "ApplicationContext.h"

#include "classify/pipeline/ExplainMessage.h"
#include "platform/ByteText.h"
#include "platform/SettingsStore.h"

namespace tarnwell {

namespace {

// What marked a row, in one line for the recycle bin: the explanation's findings
// without its opening lines about sender and subject.
QString markReason(Classifier &classifier, int row)
{
    const QList<QByteArray> lines = explainMessage(classifier, row);
    QStringList findings;
    // Index 3 skips the three opening lines, and blank lines are dropped; e.g. findings "A" and
    // "B" give "A / B", and an explanation of three lines or fewer gives an empty reason.
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QString line = displayText(lines.at(i)).trimmed();
        if (!line.isEmpty())
            findings << line;
    }
    return findings.join(QStringLiteral(" / "));
}

} // namespace

// Members are built in declaration order: m_schedule and m_general before m_mail, which takes
// their automatic checking and options, and m_recycleBin before m_deletionRun, which fills it.
ApplicationContext::ApplicationContext(const DataFolder &folder, SettingsStore &settings, UserPrompter &prompter)
    : m_folder(folder),
      m_settings(settings),
      m_prompter(prompter),
      m_general(folder, settings, m_formats, prompter),
      m_mail(settings, prompter, m_formats, m_schedule.automaticChecking(), m_general.checkOptions(), m_general.options()),
      m_rules(folder, prompter, m_mail),
      m_recycleBin(folder, m_general.clock()),
      m_deletionRun(DeletionRun::Parts{m_mail.serverOperation(), m_mail.rowSink(), m_mail.client(), m_mail.list(),
                                       m_schedule.automaticChecking(), m_general.options(), settings, prompter,
                                       m_general.activityLog(), m_recycleBin})
{
    // These lambdas capture this, so each deletion reads the rule files' refusal, the classifier
    // and the mailer option as they are at that moment.
    m_deletionRun.setDeletionRefusal([this] { return m_rules.files().deletionRefusal(); });
    m_deletionRun.setWhyMarked([this](int row) { return markReason(m_rules.classifier(), row); });
    m_deletionRun.setLauncher(
        [this] { m_mail.mailProgramLaunch().launch(m_general.options().mailer); });
    // "Kill": the automatic pass deletes unasked; "Ask" is for the user at the window.
    m_mail.automaticPass().setDeletion([this] {
        // Confirmation::Given skips the question; only the outcome's result and message are handed
        // back.
        const DeletionRun::Outcome outcome = m_deletionRun.deleteMarked(DeletionRun::Confirmation::Given);
        return OperationOutcome{outcome.result, outcome.message};
    });
}

void ApplicationContext::start()
{
    // First, since the minutes given to automatic checking come from these start settings.
    m_general.readStartSettings();
    AutomaticChecking &automatic = m_schedule.automaticChecking();
    // The window's captions switch automatic checking on.
    automatic.setEnabled(false, m_general.minutesAtStart());
    automatic.setUnattendedCheck(false);
    // Notices of the optional checks go to the server operation's status text.
    m_rules.start([this](const QString &text) { m_mail.serverOperation().reportStatus(text); });
    // The current mailbox is read from [Server] Which, 1 when unset.
    m_mail.start(m_folder, m_settings.integer(QStringLiteral("Server"), QStringLiteral("Which"), 1),
                 m_general.dialUpAtStart());
    // With no copies kept, those kept before stay until the user empties the bin.
    const int keepDays = m_general.options().keepDeletedDays;
    if (keepDays > 0)
        m_recycleBin.purge(keepDays);
}

void ApplicationContext::recordChecks()
{
    // A second call would connect every handler again and write each line twice.
    if (m_recordingChecks)
        return;
    m_recordingChecks = true;
    ActivityLog &log = m_general.activityLog();
    // Each connection has its sender as context, so it ends with that object; log is a reference
    // into m_general, which lives as long as this context.
    QObject::connect(&m_mail.serverOperation(), &ServerOperation::errorOccurred, &m_mail.serverOperation(),
                     [&log](const QString &text, const QString &userName, const QString &server) {
                         log.writeErrorLine(text, userName, server);
                     });
    QObject::connect(&m_mail.checkRun(), &CheckRun::checkEnded, &m_mail.checkRun(),
                     [this, &log](int messages, const QString &userName, const QString &server) {
                         log.writeCheckLine(messages, userName, server);
                         // Saved after every check, so the hit counts it added reach the rule
                         // files.
                         m_rules.save();
                     });
    QObject::connect(&m_mail.automaticPass(), &AutomaticPass::safetyStopped, &m_mail.automaticPass(),
                     [&log](const SafetyStop &stop) {
                         log.writeSafetyStopLine(stop.marked, stop.messages, stop.userName, stop.server);
                     });
}

} // namespace tarnwell
