#pragma once

#include "platform/UserGuide.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace tarnwell {

class HelpWindow;
class UserPrompter;

// Answers every request for help in the program: F1 on a control opens the guide at
// its context number (else at the topic of its window, else at the contents), and the
// Help buttons do the same through requestHelp. Installed on the application for as
// long as it lives. Without a guide the user is told so with the main window's help
// message.
class HelpDesk : public QObject
{
    Q_OBJECT
public:
    HelpDesk(UserGuide guide, UserPrompter &prompter, QObject *parent = nullptr);
    ~HelpDesk() override;

    // The guide about `from`, as described above.
    void helpFor(QWidget *from);
    // One anchor: a topic ("Spam_Settings"), a context anchor or empty for the contents.
    void open(const QString &anchor);

    // The window once help has been shown; null before.
    HelpWindow *window() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    UserGuide m_guide;
    UserPrompter &m_prompter;
    QPointer<HelpWindow> m_window;
};

// "Unable to open help file - tarnwell.hlp."
QString noHelpText();

} // namespace tarnwell
