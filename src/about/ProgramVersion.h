#pragma once

#include <QString>

namespace tarnwell {

// The version text of this build, compared as text with the maker's "ver.txt".
QString programVersion();
// "Version - " and the version text, as the about box shows it.
QString versionLine();

} // namespace tarnwell
