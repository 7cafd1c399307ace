#pragma once

#include <QUrl>

namespace tarnwell {

// The desktop's "open" action for web pages and mail links: the user's browser or
// mail program takes the address. Tests record the addresses instead.
class ShellOpener
{
public:
    virtual ~ShellOpener() = default;
    // False when no program could be started for the address.
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace tarnwell
