#include "ApplicationContext.h"

#include "accounts/GeneralOptionFields.h"
#include "classify/rules/RuleFileWatcher.h"
#include "mail/MessageFiles.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompter.h"

#include <QDir>

namespace tarnwell {

namespace {
const QString kGeneral = QStringLiteral("General");
const QString kServer = QStringLiteral("Server");
} // namespace

ApplicationContext::ApplicationContext(const DataFolder &folder, SettingsStore &settings, UserPrompter &prompter)
    : m_folder(folder),
      m_settings(settings),
      m_prompter(prompter),
      m_keyring(openUserKeyring()),
      m_mailboxStore(settings, prompter, m_keyring.get()),
      m_pins(settings),
      m_checkOptions(m_general),
      m_log({[this] { return m_general.logFile; }, m_clock, m_formats, prompter}),
      m_rows(m_formats),
      m_operation(m_client, m_automatic, prompter),
      m_rowSink(m_client, m_list, m_rows, m_operation),
      m_checkRun(CheckRun::Parts{m_client, m_list, m_mailboxes, m_mailboxStore, m_automatic, m_checkOptions,
                                 m_prompter, m_operation, m_rowSink}),
      m_mailLaunch(m_list, m_client, m_operation, m_automatic, m_prompter),
      m_source(m_list, m_client.headers()),
      m_messageChecks(m_spamOptions),
      m_classifier({m_source, m_ruleTables, m_spamOptions, m_knownList, [this] { return m_checkRun.serverToIndex(); }}),
      m_ruleFiles(m_ruleTables, m_spamOptions, m_knownList, folder)
{
    m_client.setDefaultPort(kPop3Port);
    m_client.setTimeOut(kTimeOutSeconds);
    m_client.setCertificatePins(&m_pins);
    m_rowSink.setJudge(&m_classifier);
    m_mailboxStore.readServerSettings(m_mailboxes);
    ReadGeneralSettings(m_general, m_settings);
    readLogNameChoice(m_general, m_settings);
}

ApplicationContext::~ApplicationContext() = default;

void ApplicationContext::FormCreate()
{
    m_client.setMessageDirectory(QDir::toNativeSeparators(m_folder.path()) + QDir::separator());
    // Relative names then resolve in the data folder; when that fails they don't.
    QDir::setCurrent(m_folder.path());

    m_sysTrayAtStart = m_settings.flag(kGeneral, QStringLiteral("SysTray"), false);
    m_automaticAtStart = m_settings.flag(kGeneral, QStringLiteral("Automatic"), false);
    // The window's captions switch automatic checking on.
    m_automatic.setEnabled(false, m_settings.integer(kGeneral, QStringLiteral("Minutes"), 10));
    m_checkRun.setCurrentMailbox(m_settings.integer(kServer, QStringLiteral("Which"), 1));
    m_dialUpAtStart = m_settings.integer(kGeneral, QStringLiteral("RAS"), 0);

    m_splashTick.setInterval(kSplashTickMs);

    setDialUpEntry(m_dialUpAtStart);
    // The phone book entry at the stored position; one past the end names none.
    const QStringList entries = m_dialUp.entries();
    if (m_dialUpAtStart > 0 && m_dialUpAtStart <= entries.size())
        m_dialUp.setEntry(entries.at(m_dialUpAtStart - 1));

    m_automatic.setUnattendedCheck(false);

    m_ruleOptionsFile = m_folder.file(QStringLiteral("tarnwell.ini"));

    m_ruleFiles.loadKnownList();
    m_messageChecks.start(m_folder, [this](const QString &text) { m_operation.reportStatus(text); });
    m_classifier.setOptionalChecks(m_messageChecks.optionalChecks());
    m_checkRun.GetRemotePOPSettings(m_checkRun.currentMailbox());
    MessageFiles::CleanUpEMLFiles(m_client.messageDirectory());
}

bool ApplicationContext::readRuleSettings()
{
    const QStringList rejections = m_ruleFiles.load();
    for (const QString &text : rejections)
        m_prompter.error(text);
    if (!rejections.isEmpty())
        notify(m_ruleFiles.deletionRefusal());
    return rejections.isEmpty();
}

void ApplicationContext::saveRuleTables()
{
    const RuleFiles::SaveResult saved = m_ruleFiles.save();
    QStringList notes;
    for (const RuleFiles::Change &change : saved.reloaded)
        notes.append(change.note);
    // After the totals that the check has just shown.
    if (!notes.isEmpty())
        notify(m_list.totalCountText() + QStringLiteral(" - ") + notes.join(QLatin1Char(' ')));
}

void ApplicationContext::recordChecks()
{
    if (m_recordingChecks)
        return;
    m_recordingChecks = true;
    QObject::connect(&m_operation, &ServerOperation::errorOccurred, &m_operation,
                     [this](const QString &text, const QString &userName, const QString &server) {
                         m_log.writeErrorLine(text, userName, server);
                     });
    QObject::connect(&m_checkRun, &CheckRun::checkEnded, &m_checkRun,
                     [this](int messages, const QString &userName, const QString &server) {
                         m_log.writeCheckLine(messages, userName, server);
                         saveRuleTables();
                     });
}

void ApplicationContext::watchRuleFiles()
{
    QStringList paths;
    for (RuleFiles::File file : RuleFiles::files)
        paths.append(m_ruleFiles.path(file));
    m_ruleFileWatcher = std::make_unique<RuleFileWatcher>(m_folder.path(), paths);
    QObject::connect(m_ruleFileWatcher.get(), &RuleFileWatcher::filesMayHaveChanged, m_ruleFileWatcher.get(),
                     [this] { reloadChangedRuleFiles(); });
}

void ApplicationContext::reloadChangedRuleFiles()
{
    // The classifier is reading the tables; the check's end reloads what changed.
    if (m_operation.isRunning()) {
        QTimer::singleShot(kRuleFilesRetryMs, m_ruleFileWatcher.get(), [this] { reloadChangedRuleFiles(); });
        return;
    }
    QStringList notes;
    for (const RuleFiles::Change &change : m_ruleFiles.reloadChanged())
        notes.append(change.note);
    if (!notes.isEmpty())
        notify(notes.join(QLatin1Char(' ')));
}

void ApplicationContext::notify(const QString &text)
{
    if (m_ruleFilesNotice)
        m_ruleFilesNotice(text);
}

void ApplicationContext::saveGeneralOptions()
{
    SaveGeneralSettings(m_general, m_settings);
}

void ApplicationContext::setDialUpEntry(int entry)
{
    m_client.setDialUp(entry == 0 ? nullptr : &m_dialUp);
}

} // namespace tarnwell
