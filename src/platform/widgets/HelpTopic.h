#pragma once

#include <QString>

namespace tarnwell {

class DataFolder;
class UserPrompter;

// Opens one topic of the user's guide ("Spam_Settings") with the desktop's handler:
// the page help/<topic>.html of the data folder. When there is no guide, or it cannot
// be opened, the user is told so with the main window's help message.
void openHelpTopic(const DataFolder &folder, const QString &topic, UserPrompter &prompter);

// "Unable to open help file - tarnwell.hlp."
QString noHelpText();

} // namespace tarnwell
