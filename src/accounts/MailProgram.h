#pragma once

#include <QString>

namespace tarnwell {

// The installed mail program found on this system, or empty. Nothing is looked
// for yet: the General settings then leave the path for the user to fill in.
QString GetMailPath();

} // namespace tarnwell
