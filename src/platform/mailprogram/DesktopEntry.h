#pragma once

#include <QString>

#include <optional>

namespace tarnwell {

// The Exec value of a desktop entry file's [Desktop Entry] group, with the file's
// own escapes (\s, \n, \t, \r, \\) resolved. Nothing for a missing, unreadable,
// oversized or malformed file, or one without Exec.
std::optional<QString> desktopEntryExec(const QString &path);

// The file of desktop entry `id` ("thunderbird.desktop") in the applications
// folders of XDG_DATA_HOME and XDG_DATA_DIRS, the first that has it; a dash in the
// id may stand for a subfolder ("kde4-kmail.desktop" is kde4/kmail.desktop). Empty
// when none has it.
QString findDesktopEntry(const QString &id);

// The applications folders, the user's first.
QStringList applicationFolders();

} // namespace tarnwell
