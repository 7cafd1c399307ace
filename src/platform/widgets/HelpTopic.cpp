/*
 * Finds the guide page for a topic in the data folder and hands it to the desktop's handler, or
 * shows the help error through the prompter.
 */
#include "HelpTopic.h"

#include "platform/DataFolder.h"
#include "platform/UserPrompter.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace tarnwell {

QString noHelpText()
{
    return QStringLiteral("Unable to open help file - tarnwell.hlp.");
}

void openHelpTopic(const DataFolder &folder, const QString &topic, UserPrompter &prompter)
{
    // The topic becomes a file name under help/ in the data folder, so "Spam_Settings" is looked
    // up as help/Spam_Settings.html.
    const QString page = folder.file(QStringLiteral("help/%1.html").arg(topic));
    // A missing file is reported without asking the desktop at all; a handler that refuses the URL
    // gets the same message.
    if (!QFile::exists(page) || !QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
        prompter.error(noHelpText());
}

} // namespace tarnwell
