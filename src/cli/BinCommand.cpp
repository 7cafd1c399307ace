// tarnwell-cli bin list | export ID DIR | delete ID... | empty --yes
#include "CliCommand.h"
#include "CliField.h"

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "recyclebin/RecycleBin.h"

namespace tarnwell {

namespace {

// Prints one tab-separated line per kept message, in the order messages() returns them. Text
// fields pass through cliField, and the deletion time is printed as local ISO time.
int list(CliContext &context, const RecycleBin &bin)
{
    for (const KeptMessage &m : bin.messages()) {
        context.out << m.id << '\t' << m.deletedAt.toLocalTime().toString(Qt::ISODate) << '\t' << cliField(m.mailbox)
                    << '\t' << cliField(m.server) << '\t' << m.size << '\t' << cliField(m.subject) << '\t'
                    << cliField(m.sender) << '\t' << cliField(m.rule) << '\n';
    }
    return kCliOk;
}

int exportOne(CliContext &context, const RecycleBin &bin, const QString &id, const QString &folder)
{
    QString error;
    // No path means the export failed, and error holds the reason.
    const auto path = bin.exportTo(id, folder, error);
    if (!path) {
        context.err << error << '\n';
        return kCliFailed;
    }
    context.out << *path << '\n';
    return kCliOk;
}

int remove(CliContext &context, RecycleBin &bin, const QStringList &ids)
{
    // Every id is looked up first, so an unknown id changes nothing and names that id.
    for (const QString &id : ids) {
        if (!bin.find(id)) {
            context.err << "No kept message has the id " << id << '\n';
            return kCliFailed;
        }
    }
    QString error;
    if (!bin.remove(ids, error)) {
        context.err << "The recycle bin could not be changed: " << error << '\n';
        return kCliFailed;
    }
    return kCliOk;
}

int empty(CliContext &context, RecycleBin &bin)
{
    QString error;
    if (!bin.empty(error)) {
        context.err << "The recycle bin could not be emptied: " << error << '\n';
        return kCliFailed;
    }
    return kCliOk;
}

int runBin(CliContext &context, const QStringList &arguments)
{
    const SystemClock clock;
    // The bin is opened fresh for each command, on the data folder, using the system clock for its
    // times.
    RecycleBin bin(context.folder, clock);
    const QString verb = arguments.value(0);
    // Each verb needs an exact number of arguments, and any other shape prints the usage. For
    // example, "list x" is refused, and "delete" needs at least one id.
    if (verb == QLatin1String("list") && arguments.size() == 1)
        return list(context, bin);
    if (verb == QLatin1String("export") && arguments.size() == 3)
        return exportOne(context, bin, arguments.at(1), arguments.at(2));
    if (verb == QLatin1String("delete") && arguments.size() >= 2)
        return remove(context, bin, arguments.mid(1));
    // "empty" is accepted only with exactly "--yes" after it, so a bare "empty" prints the usage
    // and deletes nothing.
    if (verb == QLatin1String("empty") && arguments == QStringList{QStringLiteral("empty"), QStringLiteral("--yes")})
        return empty(context, bin);
    return cliUsage(context, QStringLiteral("bin"));
}

const CliCommandRegistration registration(
    QStringLiteral("bin"), QStringLiteral("bin list | export ID DIR | delete ID... | empty --yes"), runBin,
    QStringLiteral("The recycle bin: a copy of every message Tarnwell deleted on a server, kept\n"
                   "for the days of General/KeepDeleted.\n"
                   "  list    one line per kept message, newest first, tab-separated:\n"
                   "          ID DELETED-AT MAILBOX SERVER SIZE SUBJECT SENDER RULE\n"
                   "  export  writes the message as DIR/ID.eml (mail programs import it) and\n"
                   "          prints that path\n"
                   "  delete  deletes kept messages for good\n"
                   "  empty   deletes every kept message for good\n"));

} // namespace

} // namespace tarnwell
