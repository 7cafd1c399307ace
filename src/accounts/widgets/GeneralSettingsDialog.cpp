/*
 * Assembles the general settings dialog from six tab pages over working copies of the options and
 * the mailbox list, which are held by reference in m_parts. Each showing re-reads the mailbox list
 * and the log name choice, fills blank paths with defaults and pushes the options into every page.
 * OK pulls every page back into those copies, warns about risky choices, and then saves the
 * options and the mailbox list. A failed mailbox save keeps the dialog open on the named field.
 * Cancel reloads everything from storage, so the working copies lose their unsaved edits.
 */
#include "GeneralSettingsDialog.h"

#include "ActivityLogPage.h"
#include "AutomaticPage.h"
#include "ConnectionPage.h"
#include "FocusColour.h"
#include "MailProgramPage.h"
#include "MailboxesPage.h"
#include "StartUpPage.h"

#include "accounts/AccountImport.h"
#include "accounts/GeneralOptionFields.h"
#include "accounts/GeneralOptions.h"
#include "accounts/MailProgram.h"
#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "activity/LogFileName.h"
#include "platform/AlarmPlayer.h"
#include "platform/Clock.h"
#include "platform/JoinPath.h"
#include "platform/UserPrompter.h"
#include "platform/widgets/HelpContext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarnwell {

GeneralSettingsDialog::GeneralSettingsDialog(Parts parts, QWidget *parent)
    : QDialog(parent), m_parts(std::move(parts))
{
    setObjectName(QStringLiteral("TfrmGeneral"));
    setWindowTitle(tr("General settings"));
    setHelpTopic(this, QStringLiteral("General_Settings"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *titleRow = new QHBoxLayout;
    auto *picture = new QLabel;
    picture->setPixmap(QIcon(QStringLiteral(":/images/general-title")).pixmap(32, 32));
    auto *title = new QLabel(tr("General Settings"));
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    titleRow->addWidget(title);
    titleRow->addWidget(picture);
    titleRow->addStretch();
    layout->addLayout(titleRow);

    m_pages = new QTabWidget;
    m_pages->setAccessibleName(tr("General Settings"));
    // All six page names in view: the dialog grows to fit them.
    m_pages->setUsesScrollButtons(false);
    m_mailboxes = new MailboxesPage;
    // The connection page gets its entries only here, so its list stays as built for the whole
    // life of the dialog.
    m_connection = new ConnectionPage(m_parts.dialUpEntries);
    m_automatic = new AutomaticPage(m_parts.alarm, m_parts.prompter);
    m_startUp = new StartUpPage;
    m_activityLog = new ActivityLogPage(m_parts.prompter, m_parts.openFile);
    m_mailProgram = new MailProgramPage(m_parts.prompter, m_parts.launchMailProgram);
    m_pages->addTab(m_mailboxes, tr("Mailboxes"));
    m_pages->addTab(m_connection, tr("Connection"));
    m_pages->addTab(m_automatic, tr("Automatic"));
    m_pages->addTab(m_startUp, tr("Start Up"));
    m_pages->addTab(m_activityLog, tr("Activity Log"));
    m_pages->addTab(m_mailProgram, tr("Mail program"));
    layout->addWidget(m_pages);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { requestHelp(this); });
    layout->addWidget(buttons);

    // This runs after all pages exist, because attachAll only finds the text boxes and spin boxes
    // already inside the dialog at the time of the call.
    m_focusColour = new FocusColour(this);
    m_focusColour->attachAll(this);

    // The options were read with the rest of the settings at start; the mailbox list
    // and the log name choice are read here, as on every showing.
    m_parts.store.readServerSettings(m_parts.list);
    readLogNameChoice(m_parts.options, m_parts.settings);
    m_mailboxes->showList(m_parts.list);
    m_mailboxes->showPasswordPlace(m_parts.store.usesKeyring());
    showOptions();
    m_pages->setCurrentWidget(m_mailboxes);
    // The dialog keeps its layout's size hint and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

GeneralSettingsDialog::~GeneralSettingsDialog() = default;

// Each page shows only the options it edits. The Mailboxes page is filled separately, from the
// mailbox list.
void GeneralSettingsDialog::showOptions()
{
    const GeneralOptions &options = m_parts.options;
    m_connection->showOptions(options);
    m_automatic->showOptions(options);
    m_startUp->showOptions(options);
    m_activityLog->showOptions(options);
    m_mailProgram->showOptions(options);
}

// This mirrors showOptions. Each page writes only its own fields into the same options object.
void GeneralSettingsDialog::storeOptions()
{
    GeneralOptions &options = m_parts.options;
    m_connection->storeInto(options);
    m_automatic->storeInto(options);
    m_startUp->storeInto(options);
    m_activityLog->storeInto(options);
    m_mailProgram->storeInto(options);
}

// Runs on every showing. It refreshes the working copies from storage, fills blank paths and
// records the kill and tray values so that warnOnConfirm can tell what changed during this visit.
void GeneralSettingsDialog::FormShow()
{
    GeneralOptions &options = m_parts.options;
    m_parts.store.readServerSettings(m_parts.list);
    readLogNameChoice(options, m_parts.settings);
    // This is taken from the stored list before any import below, so the remembered names are the
    // stored ones.
    m_ownRules.rememberNamesAtShow(m_parts.list);
    // An account found in another mail program fills the boxes only; OK stores it.
    MailboxList shown = m_parts.list;
    // Only slot 1 is offered an imported account, and only when its server is blank. The import
    // goes into a copy, so m_parts.list stays as stored.
    if (shown.account(1).server.isEmpty())
        ImportAccount(shown.account(1));
    m_mailboxes->showList(shown);
    m_mailboxes->showPasswordPlace(m_parts.store.usesKeyring());
    // These defaults go straight into the working options, so OK keeps them. Cancel's re-read
    // discards them.
    if (options.mailer.isEmpty())
        options.mailer = GetMailPath();
    if (options.alarmFile.isEmpty())
        options.alarmFile = JoinPath(m_parts.dataFolder, QStringLiteral("harptune.wav"));
    if (options.logFile.isEmpty())
        options.logFile = JoinPath(m_parts.dataFolder, QStringLiteral("logfile.txt"));
    m_killAtShow = options.kill;
    m_trayAtShow = options.sysTray;
    // The log path is recomputed from the name rule and the date of the injected clock, so the
    // shown path follows the rule on the day of this showing.
    options.logFile = applyLogNameRule(options.logFile, options.logName, m_parts.clock.now().date(), m_parts.formats);
    showOptions();
}

void GeneralSettingsDialog::showEvent(QShowEvent *event)
{
    // The pages are filled before the base class handles the show.
    FormShow();
    QDialog::showEvent(event);
}

void GeneralSettingsDialog::hideEvent(QHideEvent *event)
{
    // A test sound left looping ends with the dialog.
    m_automatic->endTest();
    QDialog::hideEvent(event);
}

void GeneralSettingsDialog::warnOnConfirm()
{
    const GeneralOptions &options = m_parts.options;
    UserPrompter &prompter = m_parts.prompter;
    // Warns only when auto-delete was off at show, is on now, and automatic checking is enabled.
    if (options.kill && !m_killAtShow && options.automatic)
        prompter.warning(tr(kOverDelete));
    // Any change to the tray option, in either direction, gets the restart note.
    if (options.sysTray != m_trayAtShow)
        prompter.information(tr(kRestart));
    if (!m_parts.list.CheckUserMailboxes())
        prompter.warning(tr(kAtSign));
    if (m_parts.list.CheckForAOL())
        prompter.warning(tr(kWebMail));
    // An odd count of double quotes, such as 1 or 3, counts as mismatched. A count of 0 or 2
    // passes.
    if (options.mailer.count(QLatin1Char('"')) % 2 != 0)
        prompter.warning(tr(kQuotes));
}

void GeneralSettingsDialog::accept()
{
    // The pages are read back first, because the log folder, the warnings and the saves below all
    // use the stored values.
    storeOptions();
    m_mailboxes->storeInto(m_parts.list);
    GeneralOptions &options = m_parts.options;

    // Creates the log file's folder ahead of time. This is skipped when the path or its folder
    // part is empty.
    const QString folder = logFolderPart(options.logFile);
    if (!options.logFile.isEmpty() && !folder.isEmpty())
        QDir().mkpath(folder); // a failure shows when the log is first written
    warnOnConfirm();
    // The general settings are written before the server settings and stay written even if the
    // mailbox save below fails.
    SaveGeneralSettings(options, m_parts.settings);
    const auto failure = m_parts.store.saveServerSettings(m_parts.list);
    // Rules are added for slots whose names changed since show. The rule tables are written only
    // when at least one rule was added and a save callback exists. This runs even when the server
    // save failed.
    if (m_parts.headerRules && m_ownRules.addForChangedSlots(m_parts.list, *m_parts.headerRules) > 0
        && m_parts.saveRules)
        m_parts.saveRules();
    // On a failed mailbox save the dialog stays open on the Mailboxes tab, with the focus on the
    // field the failure names.
    if (failure) {
        m_pages->setCurrentWidget(m_mailboxes);
        m_mailboxes->focusField(failure->slot, failure->field);
        return;
    }
    QDialog::accept();
}

void GeneralSettingsDialog::readStoredSettings()
{
    // Reloads the options, the mailbox list and the log name choice from storage, undoing edits in
    // the working copies, then refills the pages.
    ReadGeneralSettings(m_parts.options, m_parts.settings);
    m_parts.store.readServerSettings(m_parts.list);
    readLogNameChoice(m_parts.options, m_parts.settings);
    m_mailboxes->showList(m_parts.list);
    showOptions();
}

void GeneralSettingsDialog::reject()
{
    // The test sound is stopped before the reload. hideEvent stops it as well when the dialog
    // closes.
    m_automatic->endTest();
    readStoredSettings();
    QDialog::reject();
}

} // namespace tarnwell
