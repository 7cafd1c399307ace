// tarnwell-cli mailbox list | mailbox set N --server S --user U [--check 1|0] | mailbox import [--save]
#include "CliCommand.h"
#include "PasswordInput.h"

#include "accounts/AccountImport.h"
#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompter.h"

namespace tarnwell {

namespace {

// Turns a password place into the word shown in the list's last column; None, and any value the
// switch does not name, gives "no".
const char *placeName(MailboxStore::PasswordPlace place)
{
    switch (place) {
    case MailboxStore::PasswordPlace::Keyring:
        return "keyring";
    case MailboxStore::PasswordPlace::Scrambled:
        return "scrambled";
    case MailboxStore::PasswordPlace::None:
        break;
    }
    return "no";
}

// One line per slot; the last column says where its password is kept.
int listMailboxes(CliContext &context, const MailboxList &list, const MailboxStore &store)
{
    // Prints every slot from 1 to kSlots, empty ones included, so the line count is always the
    // same.
    for (int slot = 1; slot <= MailboxList::kSlots; ++slot) {
        const MailboxAccount &a = list.account(slot);
        context.out << slot << '\t' << (a.check ? "1" : "0") << '\t' << a.server << '\t' << a.mailbox << '\t'
                    << placeName(store.passwordPlace(slot)) << "\n";
    }
    // The warning goes to standard error, so standard output holds only the slot lines.
    if (!store.usesKeyring())
        context.err << "No keyring is available: passwords are stored scrambled in " << context.settings.location()
                    << ", which only hides them from a casual look.\n";
    return kCliOk;
}

// Receives the arguments after set: the slot number first, then option and value pairs.
int setMailbox(CliContext &context, MailboxList &list, MailboxStore &store, const QStringList &arguments)
{
    bool ok = false;
    const int slot = arguments.value(0).toInt(&ok);
    if (!ok || !MailboxList::isSlot(slot))
        return cliUsage(context, QStringLiteral("mailbox"));

    std::optional<QString> server, user;
    std::optional<bool> check;
    // Walks the pairs two at a time. For "2 --server h --user u --check 1", i takes 1, 3 and 5. A
    // trailing option with no value hits the bounds check and gives the usage. A repeated option
    // keeps its last value.
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size())
            return cliUsage(context, QStringLiteral("mailbox"));
        const QString &option = arguments.at(i);
        const QString &value = arguments.at(i + 1);
        if (option == QLatin1String("--server"))
            server = value;
        else if (option == QLatin1String("--user"))
            user = value;
        else if (option == QLatin1String("--check") && (value == QLatin1String("1") || value == QLatin1String("0")))
            check = value == QLatin1String("1");
        else
            return cliUsage(context, QStringLiteral("mailbox"));
    }
    // --server and --user are required. Without --check, the slot keeps its current check flag.
    if (!server || !user)
        return cliUsage(context, QStringLiteral("mailbox"));

    // The changes are made on a copy: a command that fails changes nothing.
    MailboxList changed = list;
    MailboxAccount &a = changed.account(slot);
    a.server = *server;
    a.mailbox = *user;
    if (check)
        a.check = *check;
    // The password is read only after every argument has passed, so a usage error leaves standard
    // input unread.
    a.password = readPassword(context.err);
    // The stored preferred slot stays as it is.
    changed.selectSlot(MailboxList::isSlot(list.which()) ? list.which() : 0);

    // The whole edited list is checked, not only this slot, and the first invalid row stops the
    // save with exit 1.
    if (const auto invalid = MailboxStore::firstInvalidRow(changed)) {
        context.prompter.error(invalid->message);
        return kCliFailed;
    }
    // saveServerSettings returning true is treated as failure (exit 1), false as success.
    return store.saveServerSettings(changed) ? kCliFailed : kCliOk;
}

// What the General settings would put into an empty slot 1 from another mail
// program; --save stores it with the password read as for set, since a slot with
// a server and a mailbox is not stored without one.
int importMailbox(CliContext &context, const MailboxList &list, MailboxStore &store, const QStringList &arguments)
{
    // Accepts no arguments or exactly --save; anything else gives the usage.
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments.first() != QLatin1String("--save")))
        return cliUsage(context, QStringLiteral("mailbox"));
    // Slot 1 counts as empty when it has no server; a stored user name alone does not block the
    // import.
    if (!list.account(1).server.isEmpty()) {
        context.err << "Mailbox 1 already has a server; an account is imported only into an empty one.\n";
        return kCliFailed;
    }
    MailboxList changed = list;
    MailboxAccount &slot = changed.account(1);
    // ImportAccount fills slot 1 of the copy and returns the name of its source; an empty name
    // means nothing was found.
    const QString source = ImportAccount(slot);
    if (source.isEmpty()) {
        context.err << "No POP3 account was found in the settings of another mail program.\n";
        return kCliFailed;
    }
    context.out << source << '\t' << slot.server << '\t' << slot.mailbox << "\n";
    // Without --save the account is only printed; the edited copy is dropped and the stored
    // settings stay unchanged.
    if (arguments.isEmpty())
        return kCliOk;
    slot.password = readPassword(context.err);
    // From here on it follows setMailbox: keep the preferred slot, check every row, then save.
    changed.selectSlot(MailboxList::isSlot(list.which()) ? list.which() : 0);
    if (const auto invalid = MailboxStore::firstInvalidRow(changed)) {
        context.prompter.error(invalid->message);
        return kCliFailed;
    }
    return store.saveServerSettings(changed) ? kCliFailed : kCliOk;
}

// Reads the stored mailboxes once, then hands each subcommand the arguments after its own word.
// list must stand alone; set and import check their own arguments.
int runMailbox(CliContext &context, const QStringList &arguments)
{
    MailboxList list;
    MailboxStore store(context.settings, context.prompter, &context.keyring);
    store.readServerSettings(list);
    if (arguments.value(0) == QLatin1String("list") && arguments.size() == 1)
        return listMailboxes(context, list, store);
    if (arguments.value(0) == QLatin1String("set"))
        return setMailbox(context, list, store, arguments.mid(1));
    if (arguments.value(0) == QLatin1String("import"))
        return importMailbox(context, list, store, arguments.mid(1));
    return cliUsage(context, QStringLiteral("mailbox"));
}

const CliCommandRegistration registration(
    QStringLiteral("mailbox"),
    QStringLiteral("mailbox list\n"
                   "mailbox set N --server S --user U [--check 1|0]   (password: first line of standard input)\n"
                   "mailbox import [--save]   (password: first line of standard input)"),
    runMailbox,
    QStringLiteral("list prints the twelve mailbox slots, one per line, tab-separated:\n"
                   "  SLOT CHECK SERVER USER PASSWORD\n"
                   "CHECK is 1 when the slot takes part in checking; PASSWORD says where the\n"
                   "password is kept: keyring (the desktop keyring), scrambled (in the settings\n"
                   "file, where no keyring answers) or no (none set).\n"
                   "set stores slot N (1 to 12). The password is read from standard input; at a\n"
                   "terminal it is asked for and not shown. A set that fails changes nothing.\n"
                   "The server forms are in tarnwell-cli --help.\n"
                   "import prints the POP3 account that the General settings would put into an\n"
                   "empty slot 1 from another mail program (Thunderbird's default profile, then\n"
                   "Evolution), tab-separated: SOURCE SERVER USER. --save stores it with the\n"
                   "password read as for set. Exits 1 when slot 1 has a server or no account was found.\n"));

} // namespace

} // namespace tarnwell
