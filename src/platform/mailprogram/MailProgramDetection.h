#pragma once

#include <QString>
#include <QStringList>

namespace tarnwell {

// The installed mail program as a command line for the mail program setting: the
// desktop's default handler of mailto: addresses (its desktop entry's Exec, field
// codes dropped), else the first known mail program found on PATH; empty when
// there is none.
QString detectMailProgram();

// The desktop entry id ("thunderbird.desktop") of the default mailto: handler, as
// xdg-mime names it, or as the mimeapps.list files name it where xdg-mime is not
// installed; empty when there is none.
QString defaultMailtoHandler();

// Words joined into one command line that splitDesktopExec splits back into them.
QString joinCommandLine(const QStringList &words);

} // namespace tarnwell
