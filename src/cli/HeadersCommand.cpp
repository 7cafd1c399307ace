// tarnwell-cli headers [--mailbox N]: lists one mailbox through the POP3 client and
// prints what the message list would show of each waiting message, unjudged.
#include "CliCommand.h"
#include "CliField.h"

#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "message/AddressSplit.h"
#include "message/HeaderField.h"
#include "message/MailDate.h"
#include "platform/DataFolder.h"
#include "platform/RegionalFormats.h"
#include "platform/pop3/CertificatePins.h"
#include "platform/pop3/Pop3Client.h"

namespace tarnwell {

namespace {

// Reads the mailbox settings and picks a slot. Lists that mailbox's waiting messages through a
// Pop3Client that checks certificate pins from the settings. Prints one tab-separated line per
// header entry, with no rules applied.
int runHeaders(CliContext &context, const QStringList &arguments)
{
    MailboxStore store(context.settings, context.prompter, &context.keyring);
    MailboxList mailboxes;
    store.readServerSettings(mailboxes);
    // A stored preferred value that is not a slot (for example 0) falls back to slot 1.
    int slot = MailboxList::isSlot(mailboxes.which()) ? mailboxes.which() : 1;
    // Only the exact pair "--mailbox N" is accepted; one argument, three arguments, or any other
    // first word gives the usage.
    if (arguments.size() == 2 && arguments.at(0) == QLatin1String("--mailbox")) {
        bool ok = false;
        slot = arguments.at(1).toInt(&ok);
        if (!ok || !MailboxList::isSlot(slot))
            return cliUsage(context, QStringLiteral("headers"));
    } else if (!arguments.isEmpty()) {
        return cliUsage(context, QStringLiteral("headers"));
    }

    // The client gets the pins by pointer, so pins is declared first and is destroyed after the
    // client.
    CertificatePins pins(context.settings);
    Pop3Client client;
    client.setCertificatePins(&pins);
    // Nothing loaded (passwords of an older version were just erased) leaves the
    // client without settings; it then says which one is missing.
    if (const auto settings = store.GetRemotePOPSettings(slot)) {
        client.setServer(settings->server);
        client.setUserName(settings->userName);
        client.setPassword(settings->password);
    }
    client.setMessageDirectory(context.folder.path());
    // A listing failure prints the client's last failure text and exits 1; nothing goes to
    // standard output.
    if (!client.ListHeaders()) {
        context.err << client.lastFailure().text << "\n";
        return kCliFailed;
    }

    const RegionalFormats formats;
    const QList<HeaderEntry> &headers = client.headers();
    // INDEX is the position in the client's list, from 0, so the server message number is i+1.
    for (int i = 0; i < headers.size(); ++i) {
        const HeaderEntry &entry = headers.at(i);
        const QList<QByteArray> lines = entry.lines.toList();
        // The sender's address and real name both come from one parsed From field and fill two
        // columns.
        const MailAddress from = addressField(lines, "From");
        // Each text column goes through cliField before printing; the date column is first
        // formatted by dateColumn with the local regional formats.
        context.out << i << '\t' << entry.size << '\t' << cliField(headerField(lines, "Subject")) << '\t'
                    << cliField(from.address) << '\t' << cliField(from.name) << '\t'
                    << cliField(dateColumn(headerField(lines, "Date"), formats)) << "\n";
    }
    return kCliOk;
}

const CliCommandRegistration registration(
    QStringLiteral("headers"), QStringLiteral("headers [--mailbox N]"), runHeaders,
    QStringLiteral("Lists one mailbox (the preferred one without --mailbox) without judging it.\n"
                   "Prints one line per waiting message, tab-separated:\n"
                   "  INDEX SIZE SUBJECT SENDER REAL-NAME DATE\n"
                   "INDEX counts from 0 (server message number INDEX+1), SIZE is in bytes.\n"));

} // namespace

} // namespace tarnwell
