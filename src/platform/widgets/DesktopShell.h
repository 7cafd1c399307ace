#pragma once

#include "platform/ShellOpener.h"

namespace tarnwell {

// Opens addresses with the desktop's default handlers (xdg-open on Linux).
class DesktopShell final : public ShellOpener
{
public:
    bool openUrl(const QUrl &url) override;
};

} // namespace tarnwell
