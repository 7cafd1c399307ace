#pragma once

#include <QString>
#include <QStringList>

namespace tarnwell {

// The words of a desktop entry's Exec line: split at unquoted white space, double
// quotes and their backslash escapes taken off, and the field codes (%u, %F, %i, ...)
// that a launcher would fill in removed; "%%" stands for one "%". A word that held
// only field codes is dropped. The escapes of the desktop file itself (\s, \n, ...)
// must already be resolved.
QStringList splitDesktopExec(const QString &exec);

} // namespace tarnwell
