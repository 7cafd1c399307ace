#pragma once

#include <QStringList>

namespace tarnwell {

// The XDG base folders, the user's first: XDG_DATA_HOME (~/.local/share) and
// XDG_DATA_DIRS (/usr/local/share:/usr/share); XDG_CONFIG_HOME (~/.config) and
// XDG_CONFIG_DIRS (/etc/xdg).
QStringList xdgDataFolders();
QStringList xdgConfigFolders();

} // namespace tarnwell
