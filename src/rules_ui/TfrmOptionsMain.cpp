/*
 * Builds the modal "Spam Settings" dialog: four rule-table pages and five option pages, all bound
 * to the working copy held in Parts, in one tab widget above OK, Cancel and Help. The pages write
 * edits straight into that copy. OK removes duplicate rows and saves through saveSettings. Cancel
 * reloads the files through readSettings. Both then redraw every page with showWorkingCopy, and
 * each show does the same, since the copy may have changed while the dialog was hidden. Column
 * widths of the table pages are read once at construction and stored again on every way out.
 */
#include "TfrmOptionsMain.h"

#include "BlackListPage.h"
#include "DialogParts.h"
#include "HeaderRuleDialog.h"
#include "NonEnglishPage.h"
#include "RuleEditorLauncher.h"
#include "RuleTablePage.h"
#include "SenderRuleDialog.h"
#include "SizePage.h"
#include "SpellingPage.h"
#include "SubjectRuleDialog.h"
#include "ValidDomainsPage.h"
#include "WhiteListRuleDialog.h"

#include "classify/rules/RuleTableEdits.h"
#include "classify/rules/RuleTables.h"
#include "classify/rules/SpamOptions.h"
#include "classify/rules/SpamSettingsFiles.h"
#include "platform/DataFolder.h"
#include "platform/widgets/HelpContext.h"
#include "platform/widgets/TabRoom.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

const QString kHelpTopic = QStringLiteral("Spam_Settings");

// Wraps a rule dialog type in a DialogLauncher whose factory builds a fresh Dialog from the
// prompter, any extra arguments and the parent. The lambda captures them by reference, so the
// objects they name must outlive the launcher.
template <class Dialog, class... Extra>
std::unique_ptr<RuleEditorLauncher> launcher(UserPrompter &prompter, const Extra &...extra)
{
    return std::make_unique<DialogLauncher<Dialog>>(
        [&prompter, &extra...](QWidget *parent) { return std::make_unique<Dialog>(prompter, extra..., parent); });
}

} // namespace

TfrmOptionsMain::TfrmOptionsMain(const Parts &parts, QWidget *parent) : QDialog(parent), m_parts(parts)
{
    setObjectName(QStringLiteral("TfrmOptionsMain"));
    setWindowTitle(tr("Spam Settings"));
    setHelpTopic(this, kHelpTopic);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *titleRow = new QHBoxLayout;
    auto *picture = new QLabel;
    picture->setPixmap(QIcon(QStringLiteral(":/images/spam")).pixmap(32, 32));
    titleRow->addWidget(picture);
    titleRow->addWidget(titleLabel(tr("Spam Settings")));
    titleRow->addStretch();
    layout->addLayout(titleRow);

    UserPrompter &prompter = parts.prompter;
    RuleTables &tables = parts.tables;
    // Each table page gets its grid from the shared tables, five caption texts, the launcher for
    // its edit dialog and the prompter. The header and sender pages pass an empty fourth text
    // where subject and white list pass an import caption.
    m_subject = new RuleTablePage(
        tables.gridSubject,
        {QStringLiteral("If a subject line matches the criteria below the email will be considered a SPAM"),
         QStringLiteral("Conditions"), QStringLiteral("Tarnwell - Subject Line Settings"),
         QStringLiteral("Import spam keywords"), QStringLiteral("Subject")},
        launcher<SubjectRuleDialog>(prompter), prompter);
    m_header = new RuleTablePage(
        tables.gridHeader,
        {QStringLiteral("If an e-mail header matches a criteria below it will be considered a SPAM."),
         QStringLiteral("Conditions"), QStringLiteral("Tarnwell - Email Header Settings"), QString(),
         QStringLiteral("Headers")},
        launcher<HeaderRuleDialog>(prompter, parts.mailboxes), prompter);
    m_sender = new RuleTablePage(
        tables.gridFrom,
        {QStringLiteral("If a message is from someone matching a pattern below it will be considered a SPAM"),
         QStringLiteral("Conditions"), QStringLiteral("Tarnwell - Sender Settings"), QString(), QStringLiteral("Sender")},
        launcher<SenderRuleDialog>(prompter), prompter);
    m_whiteList = new RuleTablePage(
        tables.gridExcept,
        {QStringLiteral("List of friends and friendly sources of e-mail"), QStringLiteral("Exceptions"),
         QStringLiteral("Tarnwell - List of Exceptions "), QStringLiteral("Import e-mail addresses"),
         QStringLiteral("Exceptions")},
        launcher<WhiteListRuleDialog>(prompter), prompter);
    m_whiteOnly = new QCheckBox(tr("Only accept e-mail from senders on the White List (very restrictive)"));
    m_whiteOnly->setObjectName(QStringLiteral("cbWhite"));
    m_whiteList->extraArea()->addWidget(m_whiteOnly);
    // The option is written as soon as the box is toggled, so it sits in the working copy before
    // OK; Cancel drops it by reloading the files.
    connect(m_whiteOnly, &QCheckBox::toggled, this, [this](bool on) { m_parts.options.whiteListOnly = on; });

    m_size = new SizePage(parts.options);
    m_blackList = new BlackListPage(parts.options, parts.knownList, parts.folder);
    m_validDomains = new ValidDomainsPage(parts.options, prompter);
    m_nonEnglish = new NonEnglishPage(parts.options, parts.folder.file(spamOptionsFileName()), prompter);
    m_spelling = new SpellingPage(parts.options);

    m_pages = new QTabWidget;
    m_pages->setAccessibleName(tr("Spam Settings"));
    m_pages->addTab(m_subject, tr("Subject"));
    m_pages->addTab(m_header, tr("Headers"));
    m_pages->addTab(m_sender, tr("Sender"));
    m_pages->addTab(m_size, tr("Size"));
    m_pages->addTab(m_whiteList, tr("White List"));
    m_pages->addTab(m_blackList, tr("BlackList"));
    m_pages->addTab(m_validDomains, tr("Valid Domains"));
    m_pages->addTab(m_nonEnglish, tr("Non-English"));
    m_pages->addTab(m_spelling, tr("Spelling"));
    layout->addWidget(m_pages, 1);

    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton *helpButton = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmOptionsMain::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmOptionsMain::reject);
    connect(helpButton, &QPushButton::clicked, this, &TfrmOptionsMain::help);
    layout->addWidget(buttons);

    // An import on any table page saves the working copy at once, without waiting for OK.
    for (RuleTablePage *page : tablePages()) {
        page->readColumnWidths(parts.settings);
        connect(page, &RuleTablePage::countsChanged, this, &TfrmOptionsMain::updateCounts);
        connect(page, &RuleTablePage::importFinished, this, [this] { m_parts.saveSettings(); });
    }
    // The blacklist page is not in tablePages, so its count signal is connected separately.
    connect(m_blackList, &BlackListPage::countsChanged, this, &TfrmOptionsMain::updateCounts);

    const QMargins margins = layout->contentsMargins();
    // The dialog gets a fixed size: whatever roomForTabs returns for a 760 by 520 base, the tab
    // widget and the layout's left plus right margins.
    setFixedSize(roomForTabs(QSize(760, 520), *m_pages, margins.left() + margins.right()));
    showWorkingCopy();
    m_pages->setCurrentWidget(m_subject);
}

TfrmOptionsMain::~TfrmOptionsMain() = default;

QList<RuleTablePage *> TfrmOptionsMain::tablePages() const
{
    // The four RuleTablePage tabs in tab order; callers handle the blacklist, which counts lines
    // rather than rows, on its own.
    return {m_subject, m_header, m_sender, m_whiteList};
}

void TfrmOptionsMain::showWorkingCopy()
{
    for (RuleTablePage *page : tablePages())
        page->reload();
    m_whiteOnly->setChecked(m_parts.options.whiteListOnly);
    m_size->showOptions();
    m_blackList->showOptions();
    m_validDomains->showOptions();
    m_nonEnglish->showOptions();
    m_spelling->showOptions();
}

void TfrmOptionsMain::updateCounts()
{
    for (RuleTablePage *page : tablePages())
        page->updateCount();
    // The blacklist count is its line count, written directly into the page's label.
    m_blackList->countLabel()->setText(QString::number(m_blackList->lineCount()));
}

void TfrmOptionsMain::showEvent(QShowEvent *event)
{
    // The tables may have grown meanwhile: a check's hit counts, quick-add rows.
    showWorkingCopy();
    // Loaded after showWorkingCopy and before updateCounts, so the count shown is that of the
    // loaded file.
    m_blackList->loadFile();
    m_size->applyEnabling();
    updateCounts();
    SetGridHeadings(m_parts.tables);
    QDialog::showEvent(event);
}

void TfrmOptionsMain::accept()
{
    // Duplicates leave each grid before saveSettings so the files never receive them; the later
    // showWorkingCopy shows the shortened tables.
    for (RuleTablePage *page : tablePages())
        DeleteDupsFromGrid(page->table());
    m_parts.saveSettings();
    // The blacklist file is written only while its editor is open.
    if (m_blackList->isEditing())
        m_blackList->save();
    storeColumnWidths();
    showWorkingCopy();
    QDialog::accept();
}

void TfrmOptionsMain::reject()
{
    // Reloads the working copy from the files, discarding every change since the last save,
    // including options toggled on the pages.
    m_parts.readSettings();
    if (m_blackList->isEditing())
        m_blackList->cancel();
    storeColumnWidths();
    showWorkingCopy();
    QDialog::reject();
}

void TfrmOptionsMain::closeEvent(QCloseEvent *event)
{
    // The close box keeps the changes in the working copy, unsaved, for the next save.
    storeColumnWidths();
    // done() bypasses reject(), so readSettings is skipped and an open blacklist edit is neither
    // saved nor cancelled; the dialog still returns Rejected.
    done(QDialog::Rejected);
    event->accept();
}

void TfrmOptionsMain::storeColumnWidths()
{
    // Runs on OK, Cancel and the close box, so column widths are kept whichever way the dialog
    // closes.
    for (RuleTablePage *page : tablePages())
        page->storeColumnWidths(m_parts.settings);
}

void TfrmOptionsMain::help()
{
    requestHelp(this);
}

} // namespace tarnwell
