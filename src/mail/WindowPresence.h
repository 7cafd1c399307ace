#pragma once

namespace tarnwell {

// The one question the engine asks about the main window: is someone looking at it?
// Together with the unattended flag it decides whether dialogs may appear.
class WindowPresence
{
public:
    virtual ~WindowPresence() = default;
    virtual bool isShown() const = 0;
};

} // namespace tarnwell
