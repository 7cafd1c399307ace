/*
 * Keeps minutes within kMinMinutes..kMaxMinutes, e.g. 1 becomes 2.
 */
#include "GeneralOptions.h"

#include <algorithm>

namespace tarnwell {

int GeneralOptions::clampMinutes(int minutes)
{
    return std::clamp(minutes, kMinMinutes, kMaxMinutes);
}

} // namespace tarnwell
