/*
 * Lists the kept copies of a RecycleBin, through a KeptMessageTable model, in a table that selects
 * whole rows, and acts on the selection. Open, Save as and View work on the lowest selected row.
 * Delete for good works on every selected row, and Empty bin works on the whole bin. The list is
 * reloaded on each show and after each removal. The buttons' enabled states follow the selection
 * and each model reset. Questions and errors go through the UserPrompter, and the text viewer is a
 * callback that setViewer can replace.
 */
#include "RecycleBinWindow.h"

#include "KeptMessageViewer.h"

#include "platform/PrivateFiles.h"
#include "platform/ShellOpener.h"
#include "platform/UserPrompter.h"
#include "recyclebin/KeptMessageTable.h"
#include "recyclebin/MessageText.h"
#include "recyclebin/RecycleBin.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tarnwell {

namespace {

QPushButton *button(const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

RecycleBinWindow::RecycleBinWindow(RecycleBin &bin, UserPrompter &prompter, ShellOpener &shell, QWidget *parent)
    : QDialog(parent), m_bin(bin), m_prompter(prompter), m_shell(shell)
{
    setObjectName(QStringLiteral("RecycleBinWindow"));
    setWindowTitle(tr("Recycle bin"));
    // The default viewer runs a modal KeptMessageViewer parented to this window, which is
    // destroyed when exec() returns.
    m_viewer = [this](const QString &subject, const QString &text) {
        KeptMessageViewer viewer(subject, text, this);
        viewer.exec();
    };

    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(tr("Copies of the messages Tarnwell deleted on your servers, newest first. "
                                           "Open one in your mail program to get it back."));
    note->setWordWrap(true);
    layout->addWidget(note);

    // The model is parented to the window, so Qt deletes it along with the window.
    m_table = new KeptMessageTable(bin, this);
    m_list = new QTableView;
    m_list->setObjectName(QStringLiteral("lvKept"));
    m_list->setAccessibleName(tr("Kept messages"));
    // Arrows move between rows; Tab goes on to the buttons.
    m_list->setTabKeyNavigation(false);
    m_list->setModel(m_table);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected with Shift or Ctrl; deleteClick removes them all, while the
    // one-message actions use only the lowest.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->setWordWrap(false);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // The subject column takes the spare width; reload() sizes the date and size columns to their
    // contents.
    m_list->horizontalHeader()->setSectionResizeMode(KeptMessageTable::SubjectColumn, QHeaderView::Stretch);
    layout->addWidget(m_list);

    auto *buttons = new QHBoxLayout;
    m_open = button("btOpen", tr("&Open"));
    m_saveAs = button("btSaveAs", tr("&Save as..."));
    m_view = button("btView", tr("&View text"));
    m_delete = button("btDeleteForGood", tr("&Delete for good"));
    m_empty = button("btEmpty", tr("&Empty bin"));
    auto *close = button("btClose", tr("Close"));
    for (QPushButton *b : {m_open, m_saveAs, m_view, m_delete, m_empty})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_open, &QPushButton::clicked, this, &RecycleBinWindow::openClick);
    connect(m_saveAs, &QPushButton::clicked, this, &RecycleBinWindow::saveAsClick);
    connect(m_view, &QPushButton::clicked, this, &RecycleBinWindow::viewClick);
    connect(m_delete, &QPushButton::clicked, this, &RecycleBinWindow::deleteClick);
    connect(m_empty, &QPushButton::clicked, this, &RecycleBinWindow::emptyClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // A double click runs viewClick, which still uses the lowest selected row.
    connect(m_list, &QTableView::doubleClicked, this, &RecycleBinWindow::viewClick);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &RecycleBinWindow::updateButtons);
    // A reload can change the row count that enables Empty bin, so a model reset also updates the
    // buttons.
    connect(m_table, &QAbstractItemModel::modelReset, this, &RecycleBinWindow::updateButtons);

    resize(760, 420);
    // Sets the button states from the start, before any selection has been made.
    updateButtons();
}

void RecycleBinWindow::setViewer(std::function<void(const QString &, const QString &)> viewer)
{
    m_viewer = std::move(viewer);
}

void RecycleBinWindow::showEvent(QShowEvent *event)
{
    // Reloading on every show lets the list include copies kept since the window was last open.
    reload();
    QDialog::showEvent(event);
}

void RecycleBinWindow::reload()
{
    m_table->reload();
    m_list->resizeColumnToContents(KeptMessageTable::DeletedColumn);
    m_list->resizeColumnToContents(KeptMessageTable::SizeColumn);
}

void RecycleBinWindow::updateButtons()
{
    const bool selected = m_list->selectionModel()->hasSelection();
    for (QPushButton *b : {m_open, m_saveAs, m_view, m_delete})
        b->setEnabled(selected);
    // Empty bin depends only on whether the table has rows, not on the selection.
    m_empty->setEnabled(m_table->rowCount() > 0);
}

QStringList RecycleBinWindow::selectedIds() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
        rows.append(index.row());
    // selectedRows() comes in selection order; sorting returns the ids in table order, e.g.
    // selecting row 4 and then row 1 gives row 1's id first.
    std::sort(rows.begin(), rows.end());
    QStringList ids;
    for (const int row : rows)
        ids.append(m_table->message(row).id);
    return ids;
}

int RecycleBinWindow::firstSelectedRow() const
{
    // Keeps the smallest selected row: with rows 5, 2 and 7 selected, it returns 2.
    int first = -1;
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows()) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    // With nothing selected, tells the user and returns -1, so callers only have to return.
    if (first < 0)
        m_prompter.information(tr(kNothingSelected));
    return first;
}

void RecycleBinWindow::openClick()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    // Hands a local-file URL for the kept copy to the desktop's open action; a false result is
    // reported as an error.
    if (!m_shell.openUrl(QUrl::fromLocalFile(m_bin.filePath(m_table->message(row).id))))
        m_prompter.error(tr(kCannotOpen));
}

void RecycleBinWindow::saveAsClick()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    const KeptMessage &kept = m_table->message(row);
    // Proposes "<id>.eml" in the home directory; an empty path means the user cancelled.
    const QString path = m_prompter.saveFileName(tr("Save message"),
                                                 QDir::home().filePath(kept.id + QStringLiteral(".eml")),
                                                 tr("Mail messages (*.eml);;All files (*)"));
    if (path.isEmpty())
        return;
    const QByteArray bytes = m_bin.read(kept.id);
    QSaveFile file(path);
    // The chain stops at the first failing step. A write shorter than the bytes read counts as a
    // failure. QSaveFile replaces the target only on commit(), so a failure leaves any existing
    // file at path as it was.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(PrivateFiles::kFile)
                         && file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        m_prompter.error(tr("The message could not be saved to %1: %2").arg(path, file.errorString()));
}

void RecycleBinWindow::viewClick()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    const KeptMessage &kept = m_table->message(row);
    // If setViewer was given an empty function, View does nothing.
    if (m_viewer)
        m_viewer(kept.subject, messageText(m_bin.read(kept.id)));
}

void RecycleBinWindow::deleteClick()
{
    const QStringList ids = selectedIds();
    if (ids.isEmpty()) {
        m_prompter.information(tr(kNothingSelected));
        return;
    }
    // The number of selected messages fills %1, e.g. "Really delete 3 kept message(s) for good?".
    if (!m_prompter.confirm(tr(kReallyDelete).arg(ids.size())))
        return;
    QString error;
    if (!m_bin.remove(ids, error))
        m_prompter.error(tr("The recycle bin could not be changed: ") + error);
    // Reloads even after a failed removal, so the list shows whatever the bin still holds.
    reload();
}

void RecycleBinWindow::emptyClick()
{
    if (!m_prompter.confirm(tr(kReallyEmpty)))
        return;
    QString error;
    if (!m_bin.empty(error))
        m_prompter.error(tr("The recycle bin could not be emptied: ") + error);
    // Reloads after a failure too, so the list matches what is left in the bin.
    reload();
}

} // namespace tarnwell
