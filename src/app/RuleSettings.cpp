/*
 * Ties the rule working copy to the mail session. The classifier judges the session's rows through
 * its list and headers; start() loads the blacklist and optional checks; load() and save() move
 * the copy from and to the files, reporting through the prompter and the notice; watch() reloads
 * files changed on disk, postponing while a server operation runs.
 */
#include "RuleSettings.h"

#include "MailSession.h"

#include "classify/rules/RuleFileWatcher.h"
#include "platform/DataFolder.h"
#include "platform/UserPrompter.h"

#include <QTimer>

namespace tarnwell {

RuleSettings::RuleSettings(const DataFolder &folder, UserPrompter &prompter, MailSession &mail)
    : m_folder(folder),
      m_prompter(prompter),
      m_mail(mail),
      m_source(mail.list(), mail.client().headers()),
      m_messageChecks(m_spamOptions),
      m_classifier(
          {m_source, m_ruleTables, m_spamOptions, m_knownList, [&mail] { return mail.checkRun().serverToIndex(); }}),
      m_files(m_ruleTables, m_spamOptions, m_knownList, folder),
      m_optionsFile(folder.file(QStringLiteral("tarnwell.ini")))
{
    // The row sink judges each listed row with this classifier.
    mail.rowSink().setJudge(&m_classifier);
}

RuleSettings::~RuleSettings() = default;

void RuleSettings::start(const std::function<void(const QString &)> &status)
{
    m_files.loadKnownList();
    m_messageChecks.start(m_folder, status);
    // After the checks start, since the spelling check exists only then.
    m_classifier.setOptionalChecks(m_messageChecks.optionalChecks());
}

bool RuleSettings::load()
{
    const QStringList rejections = m_files.load();
    for (const QString &text : rejections)
        m_prompter.error(text);
    // Each rejected file shows its own error; the deletion refusal is noticed once for all.
    if (!rejections.isEmpty())
        notify(m_files.deletionRefusal());
    return rejections.isEmpty();
}

void RuleSettings::save()
{
    const RuleFiles::SaveResult saved = m_files.save();
    QStringList notes;
    // Only reloaded files bring notes; e.g. one note "X" gives "<totals> - X".
    for (const RuleFiles::Change &change : saved.reloaded)
        notes.append(change.note);
    // After the totals that the check has just shown.
    if (!notes.isEmpty())
        notify(m_mail.list().totalCountText() + QStringLiteral(" - ") + notes.join(QLatin1Char(' ')));
}

void RuleSettings::watch()
{
    QStringList paths;
    for (RuleFiles::File file : RuleFiles::files)
        paths.append(m_files.path(file));
    // Replaces any earlier watcher, so a second call does not watch twice.
    m_watcher = std::make_unique<RuleFileWatcher>(m_folder.path(), paths);
    QObject::connect(m_watcher.get(), &RuleFileWatcher::filesMayHaveChanged, m_watcher.get(),
                     [this] { reloadChanged(); });
}

void RuleSettings::reloadChanged()
{
    // The classifier is reading the tables; the operation's end reloads what changed.
    if (m_mail.serverOperation().isRunning()) {
        // Retried every kRetryMs (one second) until no operation runs; the watcher as context
        // drops pending retries when it is destroyed.
        QTimer::singleShot(kRetryMs, m_watcher.get(), [this] { reloadChanged(); });
        return;
    }
    QStringList notes;
    for (const RuleFiles::Change &change : m_files.reloadChanged())
        notes.append(change.note);
    if (!notes.isEmpty())
        notify(notes.join(QLatin1Char(' ')));
}

void RuleSettings::notify(const QString &text)
{
    // With no notice set, the text is dropped.
    if (m_notice)
        m_notice(text);
}

} // namespace tarnwell
