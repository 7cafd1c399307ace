#pragma once

#include "platform/AlarmPlayer.h"

namespace tarnwell {

// The desktop's warning beep.
class WidgetBeep final : public WarningBeep
{
public:
    void beep() override;
};

} // namespace tarnwell
