// tarnwell-cli blacklist show | add ENTRY... | remove ENTRY...
#include "CliCommand.h"

#include "classify/rules/KnownList.h"

#include "platform/ByteText.h"
#include "platform/DataFolder.h"
#include "platform/UserPrompter.h"

#include <algorithm>

namespace tarnwell {

namespace {

// Reported when known.lst cannot be loaded; the file is then neither created nor written.
const QString kMissingList = QStringLiteral("Could not locate the known spammer blacklist!");

// Matches by KnownList::compare, the comparison the list is sorted by, not by exact bytes.
bool isListed(const QList<QByteArray> &entries, const QByteArray &entry)
{
    return std::any_of(entries.begin(), entries.end(),
                       [&](const QByteArray &listed) { return KnownList::compare(listed, entry) == 0; });
}

// Rebuilds the list from these lines in sorted order, so that a duplicate of any
// entry becomes its neighbour and is dropped, and writes "known.lst".
int rebuildFrom(CliContext &context, KnownList &known, QList<QByteArray> lines)
{
    // The stable sort keeps entries that compare equal in their order, so the one that came first
    // stays.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QByteArray &a, const QByteArray &b) { return KnownList::compare(a, b) < 0; });
    if (!known.rebuild(lines, context.folder)) {
        context.prompter.error(QStringLiteral("Could not write ") + context.folder.file(KnownList::fileName()));
        return kCliFailed;
    }
    return kCliOk;
}

int add(CliContext &context, KnownList &known, const QStringList &entries)
{
    // New entries are appended to the current ones, and rebuildFrom sorts them into place.
    QList<QByteArray> lines = known.entries();
    for (const QString &entry : entries)
        lines.append(storedBytes(entry.trimmed()));
    const int code = rebuildFrom(context, known, lines);
    // After the rebuild, each entry that is empty or a numeric address is named once, since the
    // rebuild leaves it out.
    for (const QString &entry : entries) {
        const QByteArray bytes = storedBytes(entry.trimmed());
        if (bytes.isEmpty() || KnownList::isNumericAddress(bytes))
            context.err << "Left out \"" << entry << "\": an empty or numeric address\n";
    }
    return code;
}

int remove(CliContext &context, KnownList &known, const QStringList &entries)
{
    QList<QByteArray> lines = known.entries();
    bool allFound = true;
    for (const QString &entry : entries) {
        const QByteArray bytes = storedBytes(entry.trimmed());
        // A missing entry is reported but does not stop the others. With "a b" where only "a" is
        // listed, "a" is still removed and the file rewritten, and the command exits failed.
        if (!isListed(lines, bytes)) {
            context.err << "Not on the blacklist: " << entry << "\n";
            allFound = false;
        }
        // Removes every listed line that compares equal, so duplicates differing only in case go
        // together.
        lines.removeIf([&](const QByteArray &listed) { return KnownList::compare(listed, bytes) == 0; });
    }
    const int code = rebuildFrom(context, known, lines);
    // A write failure's code stands; otherwise any entry that was not found turns success into
    // failure.
    return code == kCliOk && !allFound ? kCliFailed : code;
}

int runBlacklist(CliContext &context, const QStringList &arguments)
{
    const QString word = arguments.value(0);
    // show takes no more words, while add and remove need at least one entry; anything else prints
    // the usage before the list is loaded.
    const bool show = word == QLatin1String("show") && arguments.size() == 1;
    const bool changes = (word == QLatin1String("add") || word == QLatin1String("remove")) && arguments.size() > 1;
    if (!show && !changes)
        return cliUsage(context, QStringLiteral("blacklist"));

    KnownList known;
    if (!known.LoadUpKnownList(context.folder)) {
        context.prompter.error(kMissingList);
        return kCliFailed;
    }
    if (show) {
        for (const QByteArray &entry : known.entries())
            context.out << displayText(entry) << "\n";
        return kCliOk;
    }
    // Everything after the verb is an entry.
    return word == QLatin1String("add") ? add(context, known, arguments.mid(1)) : remove(context, known, arguments.mid(1));
}

const CliCommandRegistration registration(QStringLiteral("blacklist"),
                                          QStringLiteral("blacklist show\n"
                                                         "blacklist add ENTRY...\n"
                                                         "blacklist remove ENTRY..."),
                                          runBlacklist,
                                          QStringLiteral("The known-spammer list, known.lst in the data folder. show prints its\n"
                                                         "entries one per line. add and remove rebuild it as the BlackList page's\n"
                                                         "Save does: sorted ignoring case, an entry equal to the one before it\n"
                                                         "(ignoring case) and an address whose part before the at sign is empty\n"
                                                         "or only digits and underscores left out. A missing known.lst is\n"
                                                         "reported and not created.\n"));

} // namespace

} // namespace tarnwell
