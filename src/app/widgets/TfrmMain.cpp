/*
 * Builds the program's main window and routes user commands through a single MainActions set: the
 * buttons, the drop-down panel, the list menu and the letter keys all trigger the same actions,
 * which land in the bt...Click handlers. The constructor assembles the button panel, the message
 * list with a welcome panel over it and the status bar. It then wires signals from the mail side,
 * such as busy state, list changes, status and automatic passes, to updateCommands, showStatus and
 * the caption and alarm handlers. It ends with FormCreate, which starts the context, restores the
 * stored layout and shows the window unless it lives in the tray. FormShow runs on the first show
 * only, and closing saves the layout.
 */
#include "TfrmMain.h"

#include "ElidedLabel.h"
#include "ListMenuCommands.h"
#include "MainActions.h"
#include "MainButtonPanel.h"
#include "MessageListMenu.h"
#include "MessageListView.h"
#include "PictureButton.h"
#include "SettingsDropDown.h"
#include "TfrmSplash.h"
#include "TrayIcon.h"
#include "WelcomePanel.h"

#include "about/widgets/AboutBoxCommand.h"
#include "accounts/GeneralOptions.h"
#include "accounts/widgets/ActivityLogPage.h"
#include "accounts/widgets/GeneralSettingsDialog.h"
#include "accounts/widgets/MailboxesPage.h"
#include "app/AlarmSound.h"
#include "app/ApplicationContext.h"
#include "app/WindowLayout.h"
#include "demo/DemoMode.h"
#include "mail/AutomaticCaption.h"
#include "mail/AutomaticPass.h"
#include "platform/DataFolder.h"
#include "platform/PrintableText.h"
#include "platform/UserPrompter.h"
#include "platform/widgets/CertificateDialog.h"
#include "platform/widgets/DesktopShell.h"
#include "platform/widgets/HelpContext.h"
#include "recyclebin/widgets/RecycleBinWindow.h"
#include "rules_ui/TfrmOptionsMain.h"
#include "statistics/widgets/StatisticsCommand.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarnwell {

namespace {
// QT_TRANSLATE_NOOP only marks these texts for translation; they are translated with tr() where
// they are used.
const char *const kStatusHint = QT_TRANSLATE_NOOP("tarnwell::TfrmMain", "Right click for more options, double click to mark");
const char *const kTagLine = QT_TRANSLATE_NOOP("tarnwell::TfrmMain", "Tarnwell - eliminate junk e-mail!");
} // namespace

TfrmMain::TfrmMain(ApplicationContext &context, UserPrompter &prompter, TfrmSplash *splash, QWidget *parent)
    : QMainWindow(parent),
      m_context(context),
      m_prompter(prompter),
      m_splash(splash),
      m_marks(context.mail().list(), context.rules().classifier(), prompter, *this),
      m_about(AboutBoxCommand::forDesktop(context.folder(), context.settings(), prompter,
                                          context.schedule().automaticChecking())),
      m_statistics(std::make_unique<StatisticsCommand>(context.settings(), prompter))
{
    setObjectName(QStringLiteral("TfrmMain"));
    setWindowTitle(tr("Tarnwell"));
    setWindowIcon(QIcon(QStringLiteral(":/images/app")));
    // This is a first size only; FormCreate replaces it with the stored layout before the window
    // appears.
    resize(640, 435);
    // Only someone at the window is asked; unattended checks fail with the
    // message that names tarnwell-cli trust.
    m_context.mail().client().setCertificateApprover([this](const Pop3Client::UntrustedCertificate &untrusted) {
        // Returning false refuses the certificate without opening a dialog.
        if (!m_context.mail().serverOperation().isInteractive())
            return false;
        CertificateDialog dialog(untrusted.certificate, untrusted.server, untrusted.reason, untrusted.changed, this);
        // Only an accepted dialog trusts the certificate; closing the dialog refuses it.
        return dialog.exec() == QDialog::Accepted;
    });

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_buttons = new MainButtonPanel;
    m_listView = new MessageListView;
    // The model must be set before the connections below, which use m_listView->model() and the
    // selection model that setModel creates.
    m_listView->setMessageModel(&m_context.mail().list());
    layout->addWidget(m_buttons);
    // The welcome lies over the list, which keeps its place and its columns below it.
    m_welcome = new WelcomePanel;
    m_welcome->hide();
    auto *listArea = new QGridLayout;
    // Both widgets share cell (0,0); the welcome is added last and lies on top while it is
    // visible.
    listArea->addWidget(m_listView, 0, 0);
    listArea->addWidget(m_welcome, 0, 0);
    layout->addLayout(listArea, 1);
    // Listed rows take the welcome's place; an emptied list without a mailbox gives it back.
    connect(m_listView->model(), &QAbstractItemModel::rowsInserted, this, &TfrmMain::updateWelcome);
    connect(m_listView->model(), &QAbstractItemModel::rowsRemoved, this, &TfrmMain::updateWelcome);
    connect(m_listView->model(), &QAbstractItemModel::modelReset, this, &TfrmMain::updateWelcome);
    setCentralWidget(central);

    m_status1 = new ElidedLabel(tr(kStatusHint));
    // Wider only where a larger desktop font needs it for the hint.
    m_status1->setFixedWidth(std::max(kStatusPanel1Width, m_status1->wholeTextWidth()));
    m_status2 = new ElidedLabel(tr("Ready"));
    statusBar()->addWidget(m_status1);
    // Stretch 1 gives the second panel all the remaining width.
    statusBar()->addWidget(m_status2, 1);
    statusBar()->setSizeGripEnabled(true);

    // The panel is parented to the window, so it is destroyed with it, yet as a pop-up it shows as
    // its own top-level window.
    m_dropDown = new SettingsDropDown(this);

    m_actions = new MainActions(this);
    // Each handler is connected once, to its action; the buttons, keys and menu trigger the action
    // rather than calling the handler.
    connect(m_actions->check(), &QAction::triggered, this, &TfrmMain::btListClick);
    connect(m_actions->settings(), &QAction::triggered, this, &TfrmMain::btOptionsClick);
    connect(m_actions->exit(), &QAction::triggered, this, &TfrmMain::btExitClick);
    connect(m_actions->mark(), &QAction::triggered, this, &TfrmMain::btMarkClick);
    connect(m_actions->resetMarks(), &QAction::triggered, this, &TfrmMain::ResetButtonClick);
    connect(m_actions->autoMark(), &QAction::triggered, this, &TfrmMain::btRemarkClick);
    connect(m_actions->generalSettings(), &QAction::triggered, this, &TfrmMain::btGeneralClick);
    connect(m_actions->spamSettings(), &QAction::triggered, this, &TfrmMain::btSpamSetupClick);
    connect(m_actions->help(), &QAction::triggered, this, &TfrmMain::btHelpClick);
    connect(m_actions->about(), &QAction::triggered, this, &TfrmMain::btAboutClick);
    connect(m_actions->smashIt(), &QAction::triggered, this, &TfrmMain::btBlammoClick);
    connect(m_actions->launch(), &QAction::triggered, this, &TfrmMain::btLaunchClick);
    m_actions->provide(m_actions->launch());
    connect(m_actions->stats(), &QAction::triggered, this, &TfrmMain::btStatsClick);
    m_actions->provide(m_actions->stats());
    connect(m_actions->deleteMarked(), &QAction::triggered, this, &TfrmMain::btDeleteClick);
    m_actions->provide(m_actions->deleteMarked());
    connect(m_actions->recycleBin(), &QAction::triggered, this, &TfrmMain::recycleBinClick);
    // The panels and the menu only mirror and trigger the actions, so all of them must exist
    // before this point.
    m_buttons->follow(*m_actions);
    m_dropDown->follow(*m_actions);
    m_listView->setContextMenu(new MessageListMenu(*m_actions, m_listView));
    // ListMenuCommands reads the selection through a callback, so it sees the rows selected at the
    // moment a command runs.
    m_listMenu = new ListMenuCommands(
        {m_context, m_prompter, m_marks, *this, [this] { return m_listView->selectedRows(); }, this}, this);
    m_listMenu->connectTo(*m_actions);
    // A double click anywhere on the list triggers Mark, which does nothing while that action is
    // disabled.
    connect(m_listView, &MessageListView::doubleClickedList, m_actions->mark(), &QAction::trigger);
    connect(m_dropDown, &SettingsDropDown::resetDemoClicked, this, &TfrmMain::btResetDemoClick);
    connect(m_welcome, &WelcomePanel::setUpClicked, this, [this] {
        // When the dialog is attached it opens at its mailboxes page; without it btGeneralClick
        // returns without showing anything.
        if (m_general)
            m_general->pages()->setCurrentWidget(m_general->mailboxesPage());
        btGeneralClick();
    });
    connect(m_welcome, &WelcomePanel::tryDemoClicked, this, [this] {
        // m_startDemo may be empty, and then Try demo does nothing.
        if (m_startDemo)
            m_startDemo();
    });

    // The commands follow the busy state, the list and its selection.
    const ServerOperation &operation = m_context.mail().serverOperation();
    // Each of these signals reruns updateCommands, which rebuilds the whole command state from
    // scratch.
    connect(&operation, &ServerOperation::busyChanged, this, &TfrmMain::updateCommands);
    const MessageListModel &list = m_context.mail().list();
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&list, changed, this, &TfrmMain::updateCommands);
    connect(&list, &QAbstractItemModel::modelReset, this, &TfrmMain::updateCommands);
    // The selection model exists only because setMessageModel has already run.
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmMain::updateCommands);
    connect(&operation, &ServerOperation::statusChanged, this, &TfrmMain::showStatus);
    // Each appended header row scrolls the list down one step, so a running check keeps its newest
    // rows in view.
    connect(&m_context.mail().rowSink(), &HeaderRowSink::rowAppended, m_listView, &MessageListView::scrollDownStep);
    connect(m_listView, &MessageListView::touched, this, &TfrmMain::stopAlarm);
    // A check that finds its settings missing opens General settings.
    connect(&m_context.mail().checkRun(), &CheckRun::settingsMissing, this, &TfrmMain::btGeneralClick);
    connect(&m_context.mail().checkRun(), &CheckRun::foundNothingWithExitOn, this, &TfrmMain::leaveAfterEmptyCheck);
    connect(&m_context.mail().mailProgramLaunch(), &MailProgramLaunch::handedOver, this, &TfrmMain::updateCommands);
    AutomaticPass &pass = m_context.mail().automaticPass();
    connect(&pass, &AutomaticPass::captionChanged, this, &TfrmMain::showCaption);
    connect(&pass, &AutomaticPass::safetyStopped, this, [this](const SafetyStop &stop) { showStatus(stop.explanation()); });
    connect(&pass, &AutomaticPass::markedMailWaiting, this, &TfrmMain::showWaitingMail);
    connect(&pass, &AutomaticPass::failingRepeatedly, this, &TfrmMain::alertFailingMailbox);

    setMinimumSize(kMinimumWidth, kMinimumHeight);

    // FormCreate runs last, once every connection exists, so signals sent while the context starts
    // reach their handlers.
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::attachAlarm(AlarmSound *alarm)
{
    // The alarm may be null; stopAlarm and showWaitingMail check it before use.
    m_alarm = alarm;
}

void TfrmMain::attachGeneralSettings(GeneralSettingsDialog *dialog)
{
    m_general = dialog;
    // Shown over the General settings, which stay open behind.
    connect(dialog->activityLogPage()->btStats(), &QPushButton::clicked, this,
            [this] { m_statistics->open(m_general); });
}

void TfrmMain::attachSpamSettings(TfrmOptionsMain *dialog)
{
    // The dialog may stay null, and btSpamSetupClick then does nothing.
    m_spamSettings = dialog;
}

void TfrmMain::FormCreate()
{
    // The context is started before any of its settings are read below.
    m_context.start();

    if (m_splash) {
        m_splash->hidePicture();
        // The splash stays up until the timer's first timeout, when takeDownSplash stops the timer
        // and removes the splash.
        connect(&m_context.schedule().splashTick(), &QTimer::timeout, this, &TfrmMain::takeDownSplash);
        m_context.schedule().splashTick().start();
    }

    // The tray icon is created before UpdateAutomaticCaptions, so the tray also gets the caption
    // and the automatic state, and before isTrayMode is read below.
    if (m_context.general().sysTrayAtStart())
        createTrayIcon();
    UpdateAutomaticCaptions(m_context.general().automaticAtStart(),
                            m_context.schedule().automaticChecking().minutesToNextCheck());

    // The stored shape is put in place before the window first appears, so that
    // it is centred with its restored size.
    const WindowLayout stored = WindowLayout::read(m_context.settings());
    // The column widths the user last chose become the preferred widths; the shown widths are
    // fitted from them.
    m_listView->setPreferredColumnWidths(stored.columnWidths);
    move(stored.left, stored.top);
    resize(stored.width, stored.height);

    // Commands and the welcome are brought up to date before the first show.
    updateCommands();
    updateWelcome();
    // In tray mode the window stays hidden until the tray brings it forward, and FormShow then
    // runs at that first show.
    if (!isTrayMode()) {
        show();
        raise();
        activateWindow();
    }
}

void TfrmMain::createTrayIcon()
{
    // Without a system tray, a status message is shown and no icon is made, so isTrayMode stays
    // false.
    if (!TrayIcon::isAvailable()) {
        showStatus(tr(kNoTray));
        return;
    }
    m_tray = new TrayIcon(*m_actions, this);
    connect(m_tray, &TrayIcon::checkRequested, this, &TfrmMain::checkFromTray);
    connect(m_tray, &TrayIcon::mainScreenRequested, this, &TfrmMain::bringForward);
    connect(m_tray, &TrayIcon::launchRequested, this, &TfrmMain::btLaunchClick);
    connect(m_tray, &TrayIcon::viewLogRequested, this, [this] {
        if (m_general)
            m_general->activityLogPage()->btView()->click();
    });
    // automaticChosen carries the new on/off state to EnableAutomatic1Click.
    connect(m_tray, &TrayIcon::automaticChosen, this, &TfrmMain::EnableAutomatic1Click);
    connect(m_tray, &TrayIcon::exitRequested, this, &TfrmMain::exitFromTrayMenu);
    connect(m_tray, &TrayIcon::menuOpening, this, &TfrmMain::stopAlarm);
    // The tray icon follows the busy state straight from the server operation.
    connect(&m_context.mail().serverOperation(), &ServerOperation::busyChanged, m_tray, &TrayIcon::setBusy);
    m_tray->show();
}

void TfrmMain::checkFromTray()
{
    bringForward();
    // A check asked for from the tray menu is set as not unattended before it starts.
    m_context.schedule().automaticChecking().setUnattendedCheck(false);
    btListClick();
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Minimising in system-tray mode puts the window away in the tray.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && isTrayMode())
        QTimer::singleShot(0, this, &QWidget::hide);
}

void TfrmMain::takeDownSplash()
{
    // Stopping the timer makes this run once per start of the timer.
    m_context.schedule().splashTick().stop();
    if (m_splash) {
        m_splash->hide();
        // deleteLater is used rather than delete, since this runs from a timer while events may
        // still be pending for the splash.
        m_splash->deleteLater();
    }
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // FormShow runs on the first show only; later shows, such as from the tray, keep the window
    // where the user left it.
    if (!m_shownBefore) {
        m_shownBefore = true;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    // Rows listed before this point had no mark picture; the delegate reads this same object, so
    // the pictures appear at the next repaint.
    m_listView->stateImages().load();
    // The panel is refitted now that the window is shown.
    m_dropDown->fitToButtons();
    m_buttons->tagLine()->setText(tr(kTagLine));
    // Example: on an available area of 1920x1040 at (0,0) the centre is (959,519), so a 640x435
    // window moves to (639,302).
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // The state is saved on every close, and the event is always accepted, so a close is never
    // refused.
    FormCloseQuery();
    event->accept();
}

void TfrmMain::FormCloseQuery()
{
    // Closing ends a running check too; nobody is left to read why it stopped.
    m_context.mail().serverOperation().endQuietly();
    // Once the work has ended, a connection that is still open is closed.
    if (m_context.mail().client().IsConnected())
        m_context.mail().client().Disconnect();
    WindowLayout layout;
    // The user's widths, not those squeezed to fit a narrow window; the Subject
    // column takes whatever width is left, so its stored value is the one shown.
    layout.columnWidths = m_listView->preferredColumnWidths();
    // Example: preferred widths {220, 140, 120, 40, 130} with a shown Subject of 300 are stored as
    // {300, 140, 120, 40, 130}.
    layout.columnWidths[0] = m_listView->header()->sectionSize(0);
    layout.top = y();
    layout.left = x();
    layout.width = width();
    layout.height = height();
    layout.write(m_context.settings());
}

void TfrmMain::keyReleaseEvent(QKeyEvent *event)
{
    // Only Shift, Control and Alt count; other modifiers, such as the keypad flag, do not block a
    // command key.
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Auto-repeat, a held modifier or a held mouse button pass the key on, so holding M does not
    // keep toggling marks and Ctrl+C does not start a check.
    if (event->isAutoRepeat() || held != Qt::NoModifier || QGuiApplication::mouseButtons() != Qt::NoButton) {
        QMainWindow::keyReleaseEvent(event);
        return;
    }
    QAction *command = nullptr;
    switch (event->key()) {
    case Qt::Key_C:
        command = m_actions->check();
        break;
    case Qt::Key_X:
        command = m_actions->exit();
        break;
    case Qt::Key_M:
        command = m_actions->mark();
        break;
    case Qt::Key_D:
        command = m_actions->deleteMarked();
        break;
    case Qt::Key_R:
        command = m_actions->resetMarks();
        break;
    case Qt::Key_A:
        command = m_actions->autoMark();
        break;
    case Qt::Key_L:
        command = m_actions->launch();
        break;
    default:
        QMainWindow::keyReleaseEvent(event);
        return;
    }
    // A disabled command ignores its key as its button does.
    command->trigger();
    // Accepting the event keeps the release from reaching the parent.
    event->accept();
}

bool TfrmMain::isTrayMode() const
{
    // Without a tray icon to come back from, hiding would lose the window.
    return m_context.general().sysTrayAtStart() && m_tray;
}

void TfrmMain::btListClick()
{
    // A new check silences an alarm left from the last one.
    stopAlarm();
    m_context.mail().checkRun().check();
}

void TfrmMain::btOptionsClick()
{
    // Settings only opens the drop-down under its own button; the panel's buttons run the settings
    // commands.
    m_dropDown->popUpBelow(m_buttons->btOptions());
}

void TfrmMain::btExitClick()
{
    stopAlarm();
    // While the server is busy, Exit acts as Cancel: it stops the work and leaves the window as it
    // is.
    if (m_context.mail().serverOperation().isBusy()) {
        m_context.mail().serverOperation().cancel();
        return;
    }
    // The log file is closed in both modes before the window goes away.
    m_context.general().activityLog().CloseLogFile();
    // In tray mode Exit only hides the window; the tray icon remains to bring it back.
    if (isTrayMode())
        hide();
    else
        close();
}

void TfrmMain::exitFromTrayMenu()
{
    stopAlarm();
    if (m_context.mail().serverOperation().isBusy()) {
        m_context.mail().serverOperation().cancel();
        return;
    }
    m_context.general().activityLog().CloseLogFile();
    // quit ends the event loop without going through closeEvent, so the connection is closed here.
    if (m_context.mail().client().IsConnected())
        m_context.mail().client().Disconnect();
    QCoreApplication::quit();
}

void TfrmMain::btGeneralClick()
{
    stopAlarm();
    // Without an attached dialog nothing opens.
    if (!m_general)
        return;
    {
        // The pause object lives only inside this block, so it is gone before afterGeneralSettings
        // applies the new automatic settings.
        const AutomaticChecking::Pause pause = m_context.schedule().automaticChecking().pause();
        m_general->exec();
    }
    afterGeneralSettings();
}

void TfrmMain::btSpamSetupClick()
{
    stopAlarm();
    if (!m_spamSettings)
        return;
    // The pause is held until the function returns, right after the modal dialog closes.
    const AutomaticChecking::Pause pause = m_context.schedule().automaticChecking().pause();
    m_spamSettings->exec();
}

void TfrmMain::afterGeneralSettings()
{
    const GeneralOptions &options = m_context.general().options();
    UpdateAutomaticCaptions(options.automatic, options.minutes);
    // A selected slot of 0 leaves the current mailbox as it is.
    const int preferred = m_context.mail().mailboxes().selectedSlot();
    if (preferred != 0)
        m_context.mail().checkRun().setCurrentMailbox(preferred);
    m_context.mail().setDialUpEntry(options.ras);
    // A mailbox that has just been set up can remove the welcome.
    updateWelcome();
}

void TfrmMain::btHelpClick()
{
    stopAlarm();
    // The pause is held while requestHelp runs.
    const AutomaticChecking::Pause pause = m_context.schedule().automaticChecking().pause();
    requestHelp(this);
}

void TfrmMain::btAboutClick()
{
    stopAlarm();
    // About and Smash it open the same about box at different pages.
    m_about->open(AboutBox::Page::About, this);
}

void TfrmMain::btStatsClick()
{
    m_statistics->open(this);
}

void TfrmMain::btBlammoClick()
{
    stopAlarm();
    m_about->open(AboutBox::Page::BustASpam, this);
}

void TfrmMain::btMarkClick()
{
    // Toggles the marks of the selected rows, which are given in list order.
    m_marks.toggleMarks(m_listView->selectedRows());
}

void TfrmMain::ResetButtonClick()
{
    m_marks.resetMarks();
}

void TfrmMain::btRemarkClick()
{
    m_marks.markAgain();
}

void TfrmMain::btDeleteClick()
{
    stopAlarm();
    m_context.deletionRun().deleteMarked();
    // Commands are refreshed right away, since a deletion changes which of them can run.
    updateCommands();
}

void TfrmMain::recycleBinClick()
{
    // A modal window: no automatic check deletes behind it.
    const AutomaticChecking::Pause pause = m_context.schedule().automaticChecking().pause();
    // The shell object lives only as long as the modal window that uses it.
    DesktopShell shell;
    RecycleBinWindow window(m_context.recycleBin(), m_prompter, shell, this);
    window.exec();
}

void TfrmMain::btLaunchClick()
{
    // The mail program is read from the General options at the time of the click.
    launchMailProgram(m_context.general().options().mailer);
}

void TfrmMain::launchMailProgram(const QString &mailer)
{
    stopAlarm();
    m_context.mail().mailProgramLaunch().launch(mailer);
}

void TfrmMain::UpdateAutomaticCaptions(bool automatic, int minutes)
{
    // The caption, the automatic schedule and the tray's check mark are changed together, so all
    // three show the same state.
    showCaption(automaticCaption(automatic, minutes, m_programName));
    m_context.schedule().automaticChecking().setEnabled(automatic, minutes);
    if (m_tray)
        m_tray->setAutomatic(automatic);
}

void TfrmMain::showCaption(const QString &caption)
{
    setWindowTitle(caption);
    m_buttons->setTitle(caption);
    if (m_tray)
        m_tray->setHint(caption);
}

void TfrmMain::EnableAutomatic1Click(bool on)
{
    GeneralSettings &general = m_context.general();
    general.setAutomatic(on);
    // The countdown starts again at the setting's minutes either way.
    UpdateAutomaticCaptions(on, general.options().minutes);
}

void TfrmMain::alertFailingMailbox(int, const QString &alert)
{
    // The alert shows only when there is a tray icon; the text goes through printableText, as
    // status texts do.
    if (m_tray)
        m_tray->notify(printableText(alert));
}

void TfrmMain::showWaitingMail()
{
    bringForward();
    // The alarm plays until stopAlarm runs, which a touch on the list, the tray menu or most
    // commands bring about.
    if (m_alarm && m_context.general().options().alarm)
        m_alarm->playAlarmSound(true);
}

void TfrmMain::showAsDemo(std::function<bool()> resetMailbox)
{
    // A set m_resetDemo keeps the welcome hidden in updateWelcome and lets Reset demo act.
    m_resetDemo = std::move(resetMailbox);
    m_programName = QString::fromLatin1(DemoMode::kCaption);
    const AutomaticChecking &automatic = m_context.schedule().automaticChecking();
    // The caption is rebuilt with the demo program name and the current schedule.
    UpdateAutomaticCaptions(automatic.isEnabled(), automatic.minutesToNextCheck());
    m_dropDown->showResetDemo();
    updateWelcome();
}

void TfrmMain::btResetDemoClick()
{
    stopAlarm();
    if (!m_resetDemo)
        return;
    // A failed restore reports an error and does not start a check.
    if (!m_resetDemo()) {
        m_prompter.error(tr("The demo mailbox could not be restored"));
        return;
    }
    showStatus(tr("The demo mailbox holds all its messages again"));
    // A fresh check lists the restored messages.
    btListClick();
}

void TfrmMain::updateWelcome()
{
    // The welcome shows only outside demo mode, with no mailbox checked and an empty list; one
    // checked mailbox hides it whatever the list holds.
    const bool welcome = !m_resetDemo && m_context.mail().mailboxes().HowManyMailboxesChecked() == 0;
    m_welcome->setVisible(welcome && m_listView->model()->rowCount() == 0);
}

void TfrmMain::bringForward()
{
    // showNormal runs first, since show alone leaves a minimised window minimised.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

bool TfrmMain::isShown() const
{
    return isVisible();
}

void TfrmMain::showStatus(const QString &text)
{
    // Status texts carry servers' error replies.
    m_status2->setText(printableText(text));
    // The signal carries the text as the label holds it after printableText.
    Q_EMIT statusShown(m_status2->text());
}

void TfrmMain::stopAlarm()
{
    if (m_alarm)
        m_alarm->playAlarmSound(false);
}

void TfrmMain::updateCommands()
{
    MainActions::State state;
    state.busy = m_context.mail().serverOperation().isBusy();
    // The row count comes from the model and the selection count from the view, both read at each
    // call.
    state.rows = m_context.mail().list().count();
    state.selectedRows = int(m_listView->selectionModel()->selectedRows().size());
    state.trayMode = isTrayMode();
    m_actions->update(state);
    // While busy, the check picture is left as it was.
    if (state.busy) {
        // Exit reads Cancel with the stop picture while the server is busy.
        m_buttons->setExitMode(MainButtonPanel::ExitMode::Cancel);
        return;
    }
    restoreExitButton();
    updateCheckPicture();
}

void TfrmMain::restoreExitButton()
{
    // Exit reads Hide in tray mode, because Exit then only hides the window.
    m_buttons->setExitMode(isTrayMode() ? MainButtonPanel::ExitMode::Hide : MainButtonPanel::ExitMode::Exit);
}

void TfrmMain::updateCheckPicture()
{
    // The check button's picture depends only on whether the list holds rows.
    m_buttons->setCheckPicture(m_context.mail().list().count() > 0);
}

void TfrmMain::leaveAfterEmptyCheck()
{
    // Makes the same choice as Exit when idle: hide in tray mode, otherwise close.
    if (isTrayMode())
        hide();
    else
        close();
}

} // namespace tarnwell
