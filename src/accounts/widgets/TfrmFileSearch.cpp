/*
 * A modal dialog that runs a FileSearch for one file name under a start folder on a worker thread
 * and lists each match as it arrives. The search starts on the first showing and again on Start.
 * Its begun, folderMet, fileFound and ended signals are queued back to this thread, where they
 * clear the list, show the current folder, add matches and finish the run. A non-null m_thread
 * marks a running search. Ending, closing and destruction all stop the worker and wait for it
 * before the thread object is deleted. Close or a double-click accepts, with the chosen path in
 * m_chosen.
 */
#include "TfrmFileSearch.h"

#include "platform/UserPrompter.h"
#include "platform/mailprogram/FileSearch.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QVBoxLayout>

namespace tarnwell {

namespace {
// How often closing looks whether the search has stopped.
constexpr int kStopPollMs = 200;
} // namespace

TfrmFileSearch::TfrmFileSearch(const QString &startFolder, const QString &fileName, UserPrompter &prompter,
                               FolderChooser chooseFolder, QWidget *parent)
    : QDialog(parent),
      m_prompter(prompter),
      m_chooseFolder(std::move(chooseFolder)),
      m_startFolder(startFolder),
      m_soughtName(fileName),
      m_search(new FileSearch(this))
{
    setObjectName(QStringLiteral("TfrmFileSearch"));
    setWindowTitle(tr("File Search"));
    setModal(true);
    // Without an injected chooser, the standard directory dialog is used.
    if (!m_chooseFolder)
        m_chooseFolder = [](QWidget *owner, const QString &title, const QString &start) {
            return QFileDialog::getExistingDirectory(owner, title, start);
        };

    auto *layout = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    m_animation = new QProgressBar;
    m_animation->setObjectName(QStringLiteral("animation"));
    m_animation->setTextVisible(false);
    m_animation->setFixedWidth(80);
    // The range 0..1 shows a still bar. searchBegun sets 0..0, which the progress bar draws as a
    // busy indicator.
    m_animation->setRange(0, 1);
    header->addWidget(m_animation);
    header->addWidget(new QLabel(tr("File Search:")));
    // A flat button shows the sought name, and clicking it asks for another name.
    m_name = new QPushButton;
    m_name->setObjectName(QStringLiteral("lblFileName"));
    m_name->setFlat(true);
    m_name->setToolTip(tr("Click to search for another file name"));
    header->addWidget(m_name);
    header->addStretch();
    layout->addLayout(header);

    auto *buttons = new QHBoxLayout;
    m_source = new QPushButton;
    m_source->setObjectName(QStringLiteral("btSource"));
    m_start = new QPushButton(tr("&Start search"));
    m_start->setObjectName(QStringLiteral("btStart"));
    m_start->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("btCancel"));
    m_close = new QPushButton(tr("&Close"));
    m_close->setObjectName(QStringLiteral("btClose"));
    buttons->addWidget(m_source);
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("lbFound"));
    m_list->setAccessibleName(tr("Files found"));
    m_list->setMinimumSize(520, 220);
    layout->addWidget(m_list, 1);
    m_status = new QStatusBar;
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);

    m_source->setText(tr("Source: ") + m_startFolder);
    m_name->setText(m_soughtName);
    // The dialog starts idle: Start, Close and Source are enabled and Cancel is disabled.
    showIdle(true);

    connect(m_start, &QPushButton::clicked, this, &TfrmFileSearch::startSearch);
    connect(m_cancel, &QPushButton::clicked, this, &TfrmFileSearch::cancelSearch);
    // Accepts with the text of the current row, or with an empty path when no row is current.
    connect(m_close, &QPushButton::clicked, this, [this] {
        const QListWidgetItem *item = m_list->currentItem();
        m_chosen = item ? item->text() : QString();
        accept();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem *item) {
        m_chosen = item->text();
        accept();
    });
    connect(m_source, &QPushButton::clicked, this, &TfrmFileSearch::chooseSource);
    connect(m_name, &QPushButton::clicked, this, &TfrmFileSearch::askName);

    // Emitted on the worker thread: queued to this window's thread.
    connect(m_search, &FileSearch::begun, this, &TfrmFileSearch::searchBegun, Qt::QueuedConnection);
    // The status bar is the context object, so this connection goes away with the bar.
    connect(
        m_search, &FileSearch::folderMet, m_status, [this](const QString &folder) { m_status->showMessage(folder); },
        Qt::QueuedConnection);
    connect(m_search, &FileSearch::fileFound, this, &TfrmFileSearch::fileFound, Qt::QueuedConnection);
    connect(m_search, &FileSearch::ended, this, &TfrmFileSearch::searchEnded, Qt::QueuedConnection);
}

TfrmFileSearch::~TfrmFileSearch()
{
    // A running worker is told to stop and waited for, so the thread has finished before its
    // object is deleted.
    if (m_thread) {
        m_search->requestStop();
        m_thread->wait();
        delete m_thread;
    }
}

bool TfrmFileSearch::isSearching() const
{
    return m_thread != nullptr;
}

void TfrmFileSearch::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first showing starts a search by itself. Later showings keep the last results.
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_name->setText(m_soughtName);
        startSearch();
    }
}

void TfrmFileSearch::startSearch()
{
    // A second Start while a search is running does nothing.
    if (isSearching())
        return;
    // An empty start folder is reported and nothing starts, so the buttons stay in the idle state.
    if (m_startFolder.isEmpty()) {
        m_prompter.error(tr(kInvalidSource));
        return;
    }
    m_source->setText(tr("Source: ") + m_startFolder);
    showIdle(false);
    m_search->markRunning();
    // The lambda captures copies of the folder and the name, so changes to those members after
    // this point do not reach the running search.
    m_thread = QThread::create(
        [search = m_search, folder = m_startFolder, name = m_soughtName] { search->run(folder, name); });
    m_thread->start();
}

void TfrmFileSearch::cancelSearch()
{
    // This only requests a stop. The thread is cleaned up when the ended signal arrives.
    m_search->requestStop();
}

void TfrmFileSearch::searchBegun()
{
    // The list shows each file as it is found: there are few, and a list that
    // stopped repainting would show whatever lay behind it meanwhile.
    m_list->clear();
    m_found = 0;
    m_animation->setRange(0, 0); // runs while the search does
}

void TfrmFileSearch::fileFound(const QString &path)
{
    m_list->addItem(path);
    ++m_found;
    // After the first match, Close reads Select, because it now returns a chosen path.
    m_close->setText(tr("Select"));
}

void TfrmFileSearch::searchEnded(int)
{
    // ended is emitted from the worker, so wait() joins the thread before its object is deleted.
    // Clearing m_thread makes isSearching false.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    m_animation->setRange(0, 1);
    m_status->showMessage(tr("Files found: ") + QString::number(m_found));
    // The first match is made current, so Close returns it without a click.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    showIdle(true);
}

void TfrmFileSearch::showIdle(bool idle)
{
    // Start, Close and Source work only while idle, and Cancel only while a search runs.
    m_start->setEnabled(idle);
    m_close->setEnabled(idle);
    m_source->setEnabled(idle);
    m_cancel->setEnabled(!idle);
}

void TfrmFileSearch::chooseSource()
{
    // An empty answer, which is what the standard dialog returns on cancel, keeps the current
    // folder.
    const QString folder = m_chooseFolder(this, QStringLiteral("Select starting drive/folder"), m_startFolder);
    if (folder.isEmpty())
        return;
    m_startFolder = folder;
    m_source->setText(tr("Source: ") + m_startFolder);
}

void TfrmFileSearch::askName()
{
    const std::optional<QString> name = m_prompter.inputLine(
        QStringLiteral("Filename search"), QStringLiteral("Filename to search (no wildcards allowed):"), QString());
    // A cancelled prompt (no value) or an empty line keeps the current name.
    if (name && !name->isEmpty()) {
        m_soughtName = *name;
        m_name->setText(m_soughtName);
    }
}

void TfrmFileSearch::waitUntilIdle()
{
    m_search->requestStop();
    // The worker's notifications keep flowing; the last of them ends the wait.
    while (m_thread) {
        m_thread->wait(kStopPollMs);
        QCoreApplication::processEvents();
    }
}

void TfrmFileSearch::done(int result)
{
    // Every way of closing, whether Close, Esc or the window's close, passes through here, so a
    // running search is stopped and waited for first.
    if (isSearching())
        waitUntilIdle();
    QDialog::done(result);
}

} // namespace tarnwell
