/*
 * Lists the mail programs offered on this platform, each with the executable name to look for: old
 * Windows mailers on Windows and common desktop mail programs elsewhere.
 */
#include "KnownMailPrograms.h"

namespace tarnwell {

QList<KnownMailProgram> knownMailPrograms()
{
#ifdef Q_OS_WIN
    // This order is the chooser's order and also the order detectMailProgram tries on PATH, so
    // moving an entry changes which program is detected when several are installed.
    return {{QStringLiteral("Eudora"), QStringLiteral("eudora.exe")},
            {QStringLiteral("Microsoft Exchange"), QStringLiteral("exchng32.exe")},
            {QStringLiteral("Microsoft Outlook Express"), QStringLiteral("msimn.exe")},
            {QStringLiteral("Microsoft Outlook"), QStringLiteral("outlook.exe")},
            {QStringLiteral("Netscape"), QStringLiteral("netscape.exe")},
            {QStringLiteral("Netscape 6"), QStringLiteral("netscp6.exe")}};
#else
    return {{QStringLiteral("Thunderbird"), QStringLiteral("thunderbird")},
            {QStringLiteral("Evolution"), QStringLiteral("evolution")},
            {QStringLiteral("KMail"), QStringLiteral("kmail")},
            {QStringLiteral("Claws Mail"), QStringLiteral("claws-mail")},
            {QStringLiteral("Geary"), QStringLiteral("geary")},
            {QStringLiteral("Sylpheed"), QStringLiteral("sylpheed")},
            {QStringLiteral("Mutt"), QStringLiteral("mutt")}};
#endif
}

} // namespace tarnwell
