/*
 * Turns an account found in another mail program into the Mailboxes page's server text and fills
 * an empty slot from the first source that yields one.
 */
#include "AccountImport.h"

#include "MailboxAccount.h"

#include "platform/mailprogram/MailAccountSources.h"
#ifdef Q_OS_WIN
#include "platform/mailprogram/WindowsMailSources.h"
#endif

namespace tarnwell {

QString importedServerText(const FoundMailAccount &account)
{
    if (account.security == FoundMailAccount::Security::Tls)
        return QStringLiteral("pop3s://") + account.host +
               (account.port && account.port != 995 ? QLatin1Char(':') + QString::number(account.port) : QString());
    return account.host +
           (account.port && account.port != 110 ? QLatin1Char(':') + QString::number(account.port) : QString());
}

QString ImportAccount(MailboxAccount &slot)
{
    // A slot that already has a server stops the search before any source is read, and the first
    // source that finds an account returns at once.
    for (const auto source : {thunderbirdPop3Account, evolutionPop3Account}) {
        if (!slot.server.isEmpty())
            break;
        if (const std::optional<FoundMailAccount> found = source()) {
            slot.server = importedServerText(*found);
            slot.mailbox = found->userName;
            return found->source;
        }
    }
#ifdef Q_OS_WIN
    if (slot.server.isEmpty())
        CheckWin98(slot.server, slot.mailbox);
    if (slot.server.isEmpty())
        CheckEudora(slot.server, slot.mailbox);
    if (slot.server.isEmpty())
        CheckNetscape(slot.server, slot.mailbox);
    if (!slot.server.isEmpty())
        return QStringLiteral("Windows");
#endif
    return {};
}

} // namespace tarnwell
