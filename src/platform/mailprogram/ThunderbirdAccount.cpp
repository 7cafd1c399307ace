/*
 * Finds the first POP3 account of Thunderbird's default profile, reading files only. It goes from
 * the Thunderbird homes to profiles.ini for the profile folder, then to prefs.js filtered to
 * mail.* preferences, then to the servers in account order. The first server of type pop3 with a
 * host becomes the account. Each step gives an empty result on missing or malformed input, and the
 * caller moves on to the next home.
 */
#include "KeyFile.h"
#include "MailAccountSources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace tarnwell {

namespace {

// A prefs.js of many accounts and add-ons stays far below this.
constexpr qint64 kMaxPrefsBytes = 32 << 20;

QStringList thunderbirdHomes()
{
    const QString home = QDir::homePath();
    // The homes are tried in this order: the plain home, the snap home and the flatpak home.
    return {home + QStringLiteral("/.thunderbird"), home + QStringLiteral("/snap/thunderbird/common/.thunderbird"),
            home + QStringLiteral("/.var/app/org.mozilla.Thunderbird/.thunderbird")};
}

QString profileFolder(const QString &root, const QString &path, bool relative)
{
    if (path.isEmpty())
        return {};
    // A relative path is taken inside the Thunderbird home, so "Profiles/abc.default" lies under
    // ~/.thunderbird.
    return relative ? QDir(root).filePath(path) : path;
}

// The profile an installation starts with ([Install...] Default=), else the one
// marked Default=1, else the first.
QString defaultProfile(const QString &root)
{
    const std::optional<KeyFile> ini = KeyFile::read(root + QStringLiteral("/profiles.ini"));
    if (!ini)
        return {};
    // Install groups carry no IsRelative key, so whether the path is relative is judged from the
    // path itself.
    for (const QString &group : ini->groups())
        if (group.startsWith(QLatin1String("Install"))) {
            const QString path = ini->value(group, QStringLiteral("Default"));
            if (!path.isEmpty())
                return profileFolder(root, path, QDir::isRelativePath(path));
        }
    QString first;
    for (const QString &group : ini->groups()) {
        if (!group.startsWith(QLatin1String("Profile")))
            continue;
        const QString path = ini->value(group, QStringLiteral("Path"));
        const QString relative = ini->value(group, QStringLiteral("IsRelative"));
        // IsRelative=1 means relative and any other given value means absolute; when the key is
        // missing, the path decides.
        const QString folder =
            profileFolder(root, path, relative.isEmpty() ? QDir::isRelativePath(path) : relative == QLatin1String("1"));
        if (folder.isEmpty())
            continue;
        if (ini->value(group, QStringLiteral("Default")) == QLatin1String("1"))
            return folder;
        // The first usable profile is remembered as the last fallback.
        if (first.isEmpty())
            first = folder;
    }
    return first;
}

QString unescapeJsString(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A lone backslash at the end is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            result += c;
            continue;
        }
        const QChar next = text.at(++i);
        if (next == QLatin1Char('u') && i + 4 < text.size()) {
            bool ok = false;
            const ushort code = text.mid(i + 1, 4).toUShort(&ok, 16);
            if (ok) {
                result += QChar(code);
                i += 4;
                continue;
            }
        }
        result += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next;
    }
    return result;
}

// The mail.* preferences of a prefs.js; lines of any other form are skipped.
QHash<QString, QString> readMailPrefs(const QString &path)
{
    QHash<QString, QString> prefs;
    QFile file(path);
    // A file over the limit yields no preferences at all rather than a part of them.
    if (!QFileInfo(path).isFile() || file.size() > kMaxPrefsBytes || !file.open(QIODevice::ReadOnly))
        return prefs;
    static const QRegularExpression line(
        QString::fromLatin1(R"re(^\s*user_pref\(\s*"((?:[^"\\]|\\.)*)"\s*,\s*("(?:[^"\\]|\\.)*"|[^\s)]+)\s*\)\s*;)re"));
    for (const QByteArray &raw : file.read(kMaxPrefsBytes).split('\n')) {
        // A cheap byte test runs first, so only lines holding exactly user_pref("mail. reach the
        // regular expression.
        if (!raw.contains("user_pref(\"mail."))
            continue;
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(raw));
        if (!match.hasMatch())
            continue;
        // The value is either a quoted string, whose quotes are removed and escapes undone, or a
        // bare token such as 995 or true, kept as written.
        QString value = match.captured(2);
        if (value.startsWith(QLatin1Char('"')))
            value = unescapeJsString(value.mid(1, value.size() - 2));
        // A name met again replaces the earlier value.
        prefs.insert(unescapeJsString(match.captured(1)), value);
    }
    return prefs;
}

// The servers in the account manager's order, then any others by number.
QStringList serverOrder(const QHash<QString, QString> &prefs)
{
    QStringList servers;
    const QString accounts = prefs.value(QStringLiteral("mail.accountmanager.accounts"));
    // For example, accounts "account1,account2" with mail.account.account2.server = "server3" put
    // server3 second. A server named twice is listed once.
    for (const QString &account : accounts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString server = prefs.value(QStringLiteral("mail.account.%1.server").arg(account.trimmed()));
        if (!server.isEmpty() && !servers.contains(server))
            servers << server;
    }
    // Servers outside the account list are still found through their type preference.
    static const QRegularExpression serverKey(QStringLiteral(R"(^mail\.server\.(server(\d+))\.type$)"));
    QList<QPair<qulonglong, QString>> numbered;
    for (auto it = prefs.cbegin(); it != prefs.cend(); ++it)
        if (const QRegularExpressionMatch m = serverKey.match(it.key()); m.hasMatch())
            numbered.append({m.captured(2).toULongLong(), m.captured(1)});
    // QHash has no order, so the servers are sorted by their numbers as numbers: server2 comes
    // before server10.
    std::sort(numbered.begin(), numbered.end());
    for (const auto &[number, server] : numbered)
        if (!servers.contains(server))
            servers << server;
    return servers;
}

std::optional<FoundMailAccount> firstPop3Account(const QHash<QString, QString> &prefs)
{
    for (const QString &server : serverOrder(prefs)) {
        const auto pref = [&](const char *name) {
            return prefs.value(QStringLiteral("mail.server.%1.%2").arg(server, QLatin1String(name)));
        };
        // Servers of other types, and ones with no type, are passed over.
        if (pref("type") != QLatin1String("pop3"))
            continue;
        FoundMailAccount account;
        account.source = QStringLiteral("Thunderbird");
        // The real names win where the user renamed the account's server.
        account.host = pref("realhostname").isEmpty() ? pref("hostname") : pref("realhostname");
        account.userName = pref("realuserName").isEmpty() ? pref("userName") : pref("realuserName");
        // A server without a host gives no account, and the next one is tried.
        if (account.host.isEmpty())
            continue;
        bool ok = false;
        const int port = pref("port").toInt(&ok);
        // A port outside 1 to 65535, or one that is not a number, becomes 0.
        account.port = ok && port > 0 && port < 65536 ? port : 0;
        const int socketType = pref("socketType").toInt();
        // socketType 3 gives TLS and 1 or 2 gives STARTTLS. A missing value reads as 0 and, like
        // any other value, gives no security.
        account.security = socketType == 3                      ? FoundMailAccount::Security::Tls
                           : socketType == 1 || socketType == 2 ? FoundMailAccount::Security::StartTls
                                                                : FoundMailAccount::Security::None;
        return account;
    }
    return std::nullopt;
}

} // namespace

std::optional<FoundMailAccount> thunderbirdPop3Account()
{
    // A home with a profile but no POP3 account does not end the search; the next home is tried.
    for (const QString &root : thunderbirdHomes()) {
        const QString profile = defaultProfile(root);
        if (profile.isEmpty())
            continue;
        if (auto account = firstPop3Account(readMailPrefs(QDir(profile).filePath(QStringLiteral("prefs.js")))))
            return account;
    }
    return std::nullopt;
}

} // namespace tarnwell
