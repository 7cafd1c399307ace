#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QThread;

namespace tarnwell {

class FileSearch;
class UserPrompter;

// "File Search": looks for one file name under a start folder on a worker thread,
// lists every file of that name, and yields the one the user selects.
class TfrmFileSearch : public QDialog
{
    Q_OBJECT
public:
    // Asks for a folder, starting at the given one; empty when cancelled.
    using FolderChooser = std::function<QString(QWidget *parent, const QString &title, const QString &start)>;

    TfrmFileSearch(const QString &startFolder, const QString &fileName, UserPrompter &prompter,
                   FolderChooser chooseFolder = {}, QWidget *parent = nullptr);
    ~TfrmFileSearch() override;

    // The chosen file once the window closed with OK; empty when none was selected.
    const QString &chosenFile() const { return m_chosen; }
    QString startFolder() const { return m_startFolder; }
    QString soughtName() const { return m_soughtName; }
    int foundCount() const { return m_found; }
    bool isSearching() const;

    QPushButton *btSource() const { return m_source; }
    QPushButton *btStart() const { return m_start; }
    QPushButton *btCancel() const { return m_cancel; }
    QPushButton *btClose() const { return m_close; }
    QPushButton *soughtNameButton() const { return m_name; }
    QListWidget *foundList() const { return m_list; }
    QStatusBar *statusBar() const { return m_status; }
    QProgressBar *animation() const { return m_animation; }

    static constexpr const char *kInvalidSource = QT_TR_NOOP("Invalid Source");

    // "&Start search".
    void startSearch();
    // "Cancel": the search stops before its next file.
    void cancelSearch();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void searchBegun();
    void searchEnded(int found);
    void fileFound(const QString &path);
    void showIdle(bool idle);
    void chooseSource();
    void askName();
    void waitUntilIdle();

    UserPrompter &m_prompter;
    FolderChooser m_chooseFolder;
    QString m_startFolder;
    QString m_soughtName;
    QString m_chosen;
    int m_found = 0;
    bool m_shownOnce = false;
    FileSearch *m_search = nullptr;
    QThread *m_thread = nullptr;
    QProgressBar *m_animation = nullptr;
    QPushButton *m_name = nullptr;
    QPushButton *m_source = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_close = nullptr;
    QListWidget *m_list = nullptr;
    QStatusBar *m_status = nullptr;
};

} // namespace tarnwell
