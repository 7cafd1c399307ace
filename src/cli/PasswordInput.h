#pragma once

#include <QString>
#include <QTextStream>

namespace tarnwell {

// The password for "mailbox set": the first line of standard input, never the
// command line, where other users could read it. At a terminal it is asked for on
// `prompt` and typed without echo.
QString readPassword(QTextStream &prompt);

} // namespace tarnwell
