/*
 * Tells whether the mailer setting names a program, and leaves finding the installed mail program
 * to platform detection.
 */
#include "MailProgram.h"

#include "base/BlankText.h"
#include "platform/mailprogram/MailProgramDetection.h"

namespace tarnwell {

bool isMailProgramSet(const QString &mailer)
{
    return !isBlankText(mailer.toUtf8()) && mailer != QLatin1String(kMailerCleared);
}

QString GetMailPath()
{
    return detectMailProgram();
}

} // namespace tarnwell
