#pragma once

#include <QString>

namespace tarnwell {

// "Version - " and the program's version, as the about box shows it.
QString versionLine();

} // namespace tarnwell
