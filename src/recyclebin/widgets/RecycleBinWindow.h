#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QPushButton;
class QTableView;

namespace tarnwell {

class KeptMessageTable;
class RecycleBin;
class ShellOpener;
class UserPrompter;

// "Recycle bin": the messages Tarnwell deleted on a server and kept a copy of,
// newest first, with Open (the desktop's open action on the .eml file, which mail
// programs import), Save as..., View text, Delete for good and Empty bin.
class RecycleBinWindow : public QDialog
{
    Q_OBJECT
public:
    RecycleBinWindow(RecycleBin &bin, UserPrompter &prompter, ShellOpener &shell, QWidget *parent = nullptr);

    // Shows a kept message's text; tests replace it to see what would be shown.
    void setViewer(std::function<void(const QString &subject, const QString &text)> viewer);

    QTableView *list() const { return m_list; }
    KeptMessageTable *table() const { return m_table; }
    QPushButton *btOpen() const { return m_open; }
    QPushButton *btSaveAs() const { return m_saveAs; }
    QPushButton *btView() const { return m_view; }
    QPushButton *btDelete() const { return m_delete; }
    QPushButton *btEmpty() const { return m_empty; }

    void reload();
    void openClick();
    void saveAsClick();
    void viewClick();
    void deleteClick();
    void emptyClick();

    static constexpr const char *kNothingSelected = QT_TR_NOOP("Select a message in the list first.");
    static constexpr const char *kCannotOpen = QT_TR_NOOP("Unable to open the message. ");
    static constexpr const char *kReallyDelete = QT_TR_NOOP("Really delete %1 kept message(s) for good?");
    static constexpr const char *kReallyEmpty = QT_TR_NOOP("Really empty the recycle bin? Every kept message is deleted for good.");

protected:
    void showEvent(QShowEvent *event) override;

private:
    QStringList selectedIds() const;
    int firstSelectedRow() const;
    void updateButtons();

    RecycleBin &m_bin;
    UserPrompter &m_prompter;
    ShellOpener &m_shell;
    std::function<void(const QString &, const QString &)> m_viewer;
    KeptMessageTable *m_table = nullptr;
    QTableView *m_list = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_saveAs = nullptr;
    QPushButton *m_view = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_empty = nullptr;
};

} // namespace tarnwell
