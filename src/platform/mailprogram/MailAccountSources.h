#pragma once

#include <QString>

#include <optional>

namespace tarnwell {

// A POP3 account found in another mail program's settings.
struct FoundMailAccount
{
    enum class Security { None, StartTls, Tls };

    QString source; // "Thunderbird", "Evolution"
    QString host;
    QString userName;
    int port = 0; // 0 when not given
    Security security = Security::None;

    friend bool operator==(const FoundMailAccount &, const FoundMailAccount &) = default;
};

// Thunderbird: the default profile of ~/.thunderbird/profiles.ini (or of its snap or
// flatpak home), then the first POP3 account of its prefs.js, in the account
// manager's order. Read only; a missing, unreadable, huge or malformed file gives
// nothing.
std::optional<FoundMailAccount> thunderbirdPop3Account();

// Evolution: the first POP3 source of $XDG_CONFIG_HOME/evolution/sources/*.source
// with a host, by file name.
std::optional<FoundMailAccount> evolutionPop3Account();

} // namespace tarnwell
