#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace tarnwell {

class DataFolder;
class KnownList;
struct SpamOptions;

// "BlackList": the known-spammer list file, read-only until "&Edit"; "&Save" rebuilds
// the in-memory list from the edited lines and writes the file.
class BlackListPage : public QWidget
{
    Q_OBJECT
public:
    BlackListPage(SpamOptions &options, KnownList &knownList, const DataFolder &folder, QWidget *parent = nullptr);

    void showOptions();
    // Loads the editor from the file, or shows that there is none.
    void loadFile();
    int lineCount() const;
    bool isEditing() const;

    void edit();
    void save();
    void cancel();

    QCheckBox *cbKnownSpammers() const { return m_compare; }
    QLabel *countLabel() const { return m_count; }
    QTextEdit *editor() const { return m_editor; }
    QLabel *notice() const { return m_notice; }
    QPushButton *btEdit() const { return m_edit; }
    QPushButton *btSave() const { return m_save; }
    QPushButton *btCancel() const { return m_cancel; }

Q_SIGNALS:
    void countsChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setEditing(bool editing);
    // The editor's lines, one per entry; the empty line after the final line break is no entry.
    QStringList editedLines() const;

    SpamOptions &m_options;
    KnownList &m_knownList;
    const DataFolder &m_folder;
    QCheckBox *m_compare = nullptr;
    QLabel *m_count = nullptr;
    QTextEdit *m_editor = nullptr;
    QLabel *m_notice = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace tarnwell
