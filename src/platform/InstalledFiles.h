#pragma once

#include <QString>

namespace tarnwell {

// Files shipped beside the program: <prefix>/share/<relative> for a program in
// <prefix>/bin. The build tree has the same shape (build/bin, build/share), so an
// installed program and one run from the build find their files alike.
QString installedFolder(const QString &relative);

// share/tarnwell: the files a new data folder starts with.
QString installedDataFolder();

// share/doc/tarnwell/guide: the HTML user's guide.
QString installedGuideFolder();

} // namespace tarnwell
