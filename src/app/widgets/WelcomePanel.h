#pragma once

#include <QFrame>

class QPushButton;

namespace tarnwell {

// What a first start shows over the empty list while no mailbox is set up: a few
// words on what Tarnwell does, "Set up a mailbox" and "Try the demo".
class WelcomePanel : public QFrame
{
    Q_OBJECT
public:
    explicit WelcomePanel(QWidget *parent = nullptr);

    QPushButton *btSetUp() const { return m_setUp; }
    QPushButton *btTryDemo() const { return m_tryDemo; }

Q_SIGNALS:
    void setUpClicked();
    void tryDemoClicked();

private:
    QPushButton *m_setUp = nullptr;
    QPushButton *m_tryDemo = nullptr;
};

} // namespace tarnwell
