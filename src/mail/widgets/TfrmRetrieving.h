#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tarnwell {

class ServerOperation;

// "Retrieving ...": the progress dialog of a server operation, shown without
// blocking the main window so that its Cancel (and the window's) stay usable.
class TfrmRetrieving : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kFrames = 10;
    static constexpr int kFrameMs = 300;

    explicit TfrmRetrieving(QWidget *parent = nullptr);

    // Shows what `operation` reports and cancels it from "Click to cancel".
    void follow(ServerOperation &operation);

    void setTitle(const QString &title);
    // Shows the dialog with the server and mailbox lines filled, an empty message,
    // the standby title, the animation running and no bar.
    void showFor(const QString &server, const QString &userName);
    void setMessage(const QString &text);
    void hideBar();
    void showBar(int maximum, int position);

    QLabel *serverLine() const { return m_server; }
    QLabel *mailboxLine() const { return m_mailbox; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *messageLabel() const { return m_message; }
    QLabel *picture() const { return m_picture; }
    QProgressBar *bar() const { return m_bar; }
    QPushButton *cancelButton() const { return m_cancel; }
    int frame() const { return m_frame; }
    bool isAnimating() const { return m_animation.isActive(); }
    const QTimer &animation() const { return m_animation; }

Q_SIGNALS:
    // "Click to cancel"
    void cancelRequested();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void nextFrame();

    QLabel *m_server = nullptr;
    QLabel *m_mailbox = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_picture = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_cancel = nullptr;
    QTimer m_animation;
    int m_frame = 0;
};

} // namespace tarnwell
