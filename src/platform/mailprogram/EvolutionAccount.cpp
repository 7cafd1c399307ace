/*
 * Finds the first POP account configured in Evolution. It reads the "*.source" files of the
 * evolution/sources folder under the first config folder, in name order. The host, user, port and
 * security method of the first file with the "pop" backend and a host are returned, and later
 * files are not read.
 */
#include "KeyFile.h"
#include "MailAccountSources.h"
#include "XdgFolders.h"

#include <QDir>

namespace tarnwell {

std::optional<FoundMailAccount> evolutionPop3Account()
{
    const QDir sources(xdgConfigFolders().constFirst() + QStringLiteral("/evolution/sources"));
    for (const QString &name : sources.entryList({QStringLiteral("*.source")}, QDir::Files, QDir::Name)) {
        const std::optional<KeyFile> source = KeyFile::read(sources.filePath(name));
        // Unreadable files and accounts with other backends are passed over.
        if (!source ||
            source->value(QStringLiteral("Mail Account"), QStringLiteral("BackendName")) != QLatin1String("pop"))
            continue;
        FoundMailAccount account;
        account.source = QStringLiteral("Evolution");
        account.host = source->value(QStringLiteral("Authentication"), QStringLiteral("Host"));
        account.userName = source->value(QStringLiteral("Authentication"), QStringLiteral("User"));
        // An account without a host can't be used, so the search goes on.
        if (account.host.isEmpty())
            continue;
        bool ok = false;
        const int port = source->value(QStringLiteral("Authentication"), QStringLiteral("Port")).toInt(&ok);
        // A missing, non-numeric or out-of-range port becomes 0.
        account.port = ok && port > 0 && port < 65536 ? port : 0;
        const QString method = source->value(QStringLiteral("Security"), QStringLiteral("Method"));
        // Any other method, or none, means no encryption.
        account.security = method == QLatin1String("ssl-on-alternate-port")       ? FoundMailAccount::Security::Tls
                           : method == QLatin1String("starttls-on-standard-port") ? FoundMailAccount::Security::StartTls
                                                                                  : FoundMailAccount::Security::None;
        return account;
    }
    return std::nullopt;
}

} // namespace tarnwell
