#pragma once

#include <QString>

namespace tarnwell {

struct FoundMailAccount;
struct MailboxAccount;

// The server text for an account another mail program holds, in the forms the
// Mailboxes page takes: "pop3s://host[:port]" for TLS from the first byte, else
// "host[:port]", which upgrades with STLS when the server offers it. The port is
// left out where it is the form's default.
QString importedServerText(const FoundMailAccount &account);

// Fills the server and mailbox of `slot` (slot 1 of the open General settings)
// from the first mail program that holds a POP3 account: Thunderbird, Evolution,
// then, on Windows, the account manager, Eudora and Netscape, each tried while the
// server is still empty. Reads only; saves nothing. The name of the source that
// filled the server, or empty.
QString ImportAccount(MailboxAccount &slot);

} // namespace tarnwell
