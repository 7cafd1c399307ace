#pragma once

#include "base/Mark.h"

#include <QIcon>

namespace tarnwell {

// The picture of a mark or friend image (the program's B0..B14); none for kNoMark.
QIcon markIcon(Mark mark);

} // namespace tarnwell
