#pragma once

#include <QString>

class QWidget;

namespace tarnwell {

// What the user's guide says about a control is found from the control itself: its
// context number, else the topic of the nearest parent that names one (a dialog names
// its topic, "General_Settings"). F1 and the Help buttons both end in requestHelp,
// which HelpDesk answers.

void setHelpContext(QWidget *control, int context);
int helpContext(const QWidget *control); // 0: none

void setHelpTopic(QWidget *window, const QString &topic);
QString helpTopic(const QWidget *window);

// Asks for the guide about `from` as F1 on it does. Nothing happens while no
// HelpDesk listens (a program without a guide window).
void requestHelp(QWidget *from);

// The event requestHelp sends to `from`.
int helpRequestEventType();

} // namespace tarnwell
