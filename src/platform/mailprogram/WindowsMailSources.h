#pragma once

// The Windows sources of the mail program and of an account to import: registry
// keys of the system and of old Windows mail programs, and Eudora's settings file.
// Built on Windows only; a missing key or value reads as empty.

#include <QString>

namespace tarnwell {

// Eudora's App Paths entry, Outlook of Office 9.0 or 10.0, else the system's
// mailto command cut to its program.
QString windowsMailPath();

// The system's mailto command as the registry holds it, cut to its program.
QString trimMailCommand(const QString &command);

// Each may fill the server and the mailbox of slot 1.
void CheckWin98(QString &server, QString &mailbox);
void CheckEudora(QString &server, QString &mailbox);
void CheckNetscape(QString &server, QString &mailbox);

} // namespace tarnwell
