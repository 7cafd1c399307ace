#pragma once

#include "TfrmFileSearch.h"

#include <QDialog>

class QListWidget;

namespace tarnwell {

class UserPrompter;

// "Search for mail program": the user picks the mail program from a list, and the
// file search looks for its executable; "Other" asks for the file directly.
class TfrmMailSearch : public QDialog
{
    Q_OBJECT
public:
    // The file search starts here.
    static QString searchStart();

    explicit TfrmMailSearch(UserPrompter &prompter, TfrmFileSearch::FolderChooser chooseFolder = {},
                            QWidget *parent = nullptr);

    // The path chosen once the window closed with OK; empty when nothing was chosen.
    const QString &chosenPath() const { return m_result; }
    QListWidget *programList() const { return m_list; }

    // "OK" and a double click on an entry.
    void choose();

private:
    UserPrompter &m_prompter;
    TfrmFileSearch::FolderChooser m_chooseFolder;
    QListWidget *m_list = nullptr;
    QString m_result;
};

} // namespace tarnwell
