/*
 * Builds a modal dialog that lists "Other" followed by each known mail program, and turns the
 * user's pick into a path. On OK or a double click, "Other" opens a file prompt directly. A listed
 * program instead runs a nested file search dialog for that program's executable, starting at the
 * file system root. Either way the result goes into m_result and the dialog is accepted, so
 * callers tell success from an empty chosenPath().
 */
#include "TfrmMailSearch.h"

#include "platform/UserPrompter.h"
#include "platform/mailprogram/KnownMailPrograms.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwell {

namespace {
const char *const kTitle = QT_TRANSLATE_NOOP("tarnwell::TfrmMailSearch", "Search for mail program");
} // namespace

// The search begins at the top of the file system: drive C on Windows, the root elsewhere.
QString TfrmMailSearch::searchStart()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    return QStringLiteral("/");
#endif
}

TfrmMailSearch::TfrmMailSearch(UserPrompter &prompter, TfrmFileSearch::FolderChooser chooseFolder, QWidget *parent)
    : QDialog(parent), m_prompter(prompter), m_chooseFolder(std::move(chooseFolder))
{
    setObjectName(QStringLiteral("TfrmMailSearch"));
    setWindowTitle(tr(kTitle));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr(kTitle));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    title->setFont(bold);
    layout->addWidget(title);
    auto *selectLabel = new QLabel(tr("Select your mail program"));
    layout->addWidget(selectLabel);
    m_list = new QListWidget;
    selectLabel->setBuddy(m_list);
    m_list->setAccessibleName(selectLabel->text());
    m_list->setObjectName(QStringLiteral("lbPrograms"));
    // "Other" takes row 0, so row n of the list stands for entry n - 1 of knownMailPrograms().
    m_list->addItem(tr("Other"));
    for (const KnownMailProgram &program : knownMailPrograms())
        m_list->addItem(program.name);
    m_list->setCurrentRow(0);
    layout->addWidget(m_list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmMailSearch::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TfrmMailSearch::choose);
    layout->addWidget(buttons);
}

void TfrmMailSearch::choose()
{
    const int row = m_list->currentRow();
    // Row 0 is "Other"; row -1 (nothing selected) is handled the same way.
    if (row <= 0) {
        // Programs lie in the system's program folder; any file may be chosen.
#ifdef Q_OS_WIN
        const QString filter = QStringLiteral("Program files (*.exe);;All files (*.*)");
        const QString folder;
#else
        const QString filter = QStringLiteral("All files (*)");
        const QString folder = QStringLiteral("/usr/bin");
#endif
        const QString file = m_prompter.openFileName(tr(kTitle), folder, filter);
        // An empty answer from the prompt leaves m_result unchanged.
        if (!file.isEmpty())
            m_result = file;
    } else {
        // Cleared first so that a cancelled search yields an empty path.
        m_result.clear();
        // For example, row 2 searches for the executable of knownMailPrograms().at(1).
        TfrmFileSearch search(searchStart(), knownMailPrograms().at(row - 1).executable, m_prompter, m_chooseFolder,
                              this);
        if (search.exec() == QDialog::Accepted)
            m_result = search.chosenFile();
    }
    // Accepted even when nothing was found or chosen.
    accept();
}

} // namespace tarnwell
