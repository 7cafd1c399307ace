// tarnwell-cli rules show TABLE | rules check (and the editing commands of RuleEditCommands.h)
#include "CliCommand.h"
#include "RuleEditCommands.h"
#include "RuleTableNames.h"

#include "classify/rules/KnownList.h"
#include "classify/rules/RuleTables.h"
#include "classify/rules/SpamOptionsFile.h"
#include "classify/rules/SpamSettingsFiles.h"

#include "platform/ByteText.h"
#include "platform/DataFolder.h"

#include <optional>

namespace tarnwell {

namespace {

// The order of the check's counts.
constexpr RuleTableKind kCheckOrder[] = {RuleTableKind::Subject, RuleTableKind::Header, RuleTableKind::Sender,
                                          RuleTableKind::WhiteList};

// One row per line: the characters that would break the line are written as escapes.
QString printable(const QByteArray &cell)
{
    // The backslash is escaped first so escapes stay distinct: a cell holding a backslash followed
    // by t prints as "\\t", while a real TAB prints as "\t".
    QString text = displayText(cell);
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

int showTable(CliContext &context, const RuleTable &table)
{
    // Output starts at row 1 and ends at rowCount() - 1; row 0 is never printed.
    for (int row = 1; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells.append(printable(table.cell(row, column)));
        context.out << cells.join(QLatin1Char('\t')) << "\n";
    }
    return kCliOk;
}

int check(CliContext &context, const RuleTables &tables, const SpamOptions &options)
{
    // Every table's count uses ruleRowCount(), in the fixed order of kCheckOrder.
    for (RuleTableKind kind : kCheckOrder)
        context.out << "Tables/" << ruleTableName(kind) << "=" << tables.table(kind).ruleRowCount() << "\n";
    KnownList known;
    known.LoadUpKnownList(context.folder);
    // The known list is loaded from the data folder and its size printed as it stands.
    context.out << "Tables/known=" << known.size() << "\n";
    for (const SpamOptionsFile::Entry &entry : SpamOptionsFile::entries(options, false))
        context.out << entry.section << "/" << entry.key << "=" << displayText(entry.value) << "\n";
    return kCliOk;
}

int runRules(CliContext &context, const QStringList &arguments)
{
    // value(0) is empty when no arguments were given, which falls through to the usage below.
    const QString word = arguments.value(0);
    if (word == QLatin1String("add"))
        return runRulesAdd(context, arguments.mid(1));
    if (word == QLatin1String("delete"))
        return runRulesDelete(context, arguments.mid(1));
    if (word == QLatin1String("move"))
        return runRulesMove(context, arguments.mid(1));
    if (word == QLatin1String("import"))
        return runRulesImport(context, arguments.mid(1));

    // show needs exactly two words and check exactly one; anything else leaves both false.
    const bool show = arguments.size() == 2 && arguments.at(0) == QLatin1String("show");
    const bool checking = arguments.size() == 1 && arguments.at(0) == QLatin1String("check");
    const std::optional<RuleTableKind> kind = show ? ruleTableNamed(arguments.at(1)) : std::nullopt;
    // kind is nullopt for an unknown table word as well as for a wrong shape.
    if (!checking && !kind)
        return cliUsage(context, QStringLiteral("rules"));

    RuleTables tables;
    SpamOptions options;
    if (!readSettings(tables, options, context.folder, context.prompter))
        return kCliFailed;
    // *kind is dereferenced only when not checking, where the test above guarantees it is set.
    return checking ? check(context, tables, options) : showTable(context, tables.table(*kind));
}

// The usage and help append the editing commands' texts, so "rules" documents all six subcommands.
const CliCommandRegistration registration(QStringLiteral("rules"),
                                          QStringLiteral("rules show subject | header | sender | except\n"
                                                         "rules check\n")
                                              + QLatin1String(kRulesEditUsage),
                                          runRules,
                                          QStringLiteral("show prints the rule rows of one table, one row per line, its cells\n"
                                                         "tab-separated from column 0 (a TAB, CR, LF or backslash inside a cell\n"
                                                         "prints as \\t, \\r, \\n or \\\\). Tables: subject (subj.lst), header\n"
                                                         "(header.lst), sender (from.lst), except (the white list, except.lst).\n"
                                                         "check prints the number of rule rows of each table and of the\n"
                                                         "known-spammer list, then every spam option as Section/Key=value.\n")
                                              + QLatin1String(kRulesEditHelp));

} // namespace

} // namespace tarnwell
