/*
 * Declares the version check dialog. Its two button handlers are public, and so can be called
 * directly, and the accessors expose each child widget, the status text and the check. The
 * VersionCheck is held by value and lives exactly as long as the dialog; the widget pointers are
 * null until the constructor creates them.
 */
#pragma once

#include "about/VersionCheck.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTextBrowser;

namespace tarnwell {

class ShellOpener;
class UserPrompter;

// "Version Check": asks the maker's server for the latest version and its release
// notes, once per opening.
class VersionCheckDialog : public QDialog
{
    Q_OBJECT
public:
    VersionCheckDialog(const UpdateAddress &address, UserPrompter &prompter, ShellOpener &shell,
                       QWidget *parent = nullptr);

    void btCheckClick();
    void btUpdateClick();

    QPushButton *checkButton() const { return m_btCheck; }
    QPushButton *updateButton() const { return m_btUpdate; }
    QPushButton *closeButton() const { return m_btClose; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *introPanel() const { return m_intro; }
    QTextBrowser *notes() const { return m_notes; }
    QString statusText() const;
    // Returns the dialog's own check, so calls made through it act on the same state the buttons
    // use.
    VersionCheck &check() { return m_check; }

    void done(int result) override;

private:
    void showNotes(const QByteArray &rtf);
    void openLink(const QUrl &url);

    UserPrompter &m_prompter;
    ShellOpener &m_shell;
    VersionCheck m_check;
    QLabel *m_title = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_intro = nullptr;
    QTextBrowser *m_notes = nullptr;
    QPushButton *m_btCheck = nullptr;
    QPushButton *m_btUpdate = nullptr;
    QPushButton *m_btClose = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace tarnwell
