#pragma once

#include "base/Mark.h"

#include <QString>

namespace tarnwell {

// A mark as a screen reader says it: "marked for deletion", "question",
// "blacklisted", "friend"; empty for no mark.
QString markMeaning(Mark mark);

} // namespace tarnwell
