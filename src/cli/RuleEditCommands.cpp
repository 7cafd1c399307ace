/*
 * Parses the arguments of rules add, delete, move and import and applies each to the stored rule
 * tables. Flags and valued options are removed from the argument list first, so they may appear
 * anywhere, and any "--" word still left counts as unknown. The shape of the arguments is checked
 * before anything is loaded. A row number is checked after loading, because its range depends on
 * the table. StoredRules then loads every table and the spam options, one table is changed, and
 * the whole set is written back. Errors go to the prompter or the error stream; results are
 * printed on standard output only after a successful save.
 */
#include "RuleEditCommands.h"

#include "RuleTableNames.h"

#include "classify/rules/DataFile.h"
#include "classify/rules/HeaderRuleRow.h"
#include "classify/rules/ImportedLines.h"
#include "classify/rules/RuleRowCommands.h"
#include "classify/rules/RuleTableEdits.h"
#include "classify/rules/SenderRuleRow.h"
#include "classify/rules/SpamSettingsFiles.h"
#include "classify/rules/SubjectRuleRow.h"
#include "classify/rules/WhiteListRuleRow.h"

#include "platform/ByteText.h"
#include "platform/DataFolder.h"
#include "platform/UserPrompter.h"

namespace tarnwell {

namespace {

// Takes a flag out of the arguments; true when it was there.
bool takeFlag(QStringList &arguments, const char *flag)
{
    // removeAll drops every occurrence, so a flag given twice counts once and leaves nothing
    // behind for hasUnknownOption.
    return arguments.removeAll(QLatin1String(flag)) > 0;
}

// Takes "OPTION VALUE" out of the arguments. Nothing when absent; an option without
// its value sets missing.
std::optional<QString> takeValue(QStringList &arguments, const char *option, bool &missing)
{
    // Only the first occurrence is taken; a repeated option stays in the list and is later
    // reported as unknown.
    const qsizetype at = arguments.indexOf(QLatin1String(option));
    if (at < 0)
        return std::nullopt;
    // The option is the last word: it is removed so it is not also reported as unknown, and
    // missing is set. Nothing here resets missing to false, so one flag can serve several calls.
    if (at + 1 >= arguments.size()) {
        missing = true;
        arguments.removeAt(at);
        return std::nullopt;
    }
    const QString value = arguments.at(at + 1);
    // Removes the option and its value together; {"--image","5","address","x"} leaves
    // {"address","x"}.
    arguments.remove(at, 2);
    return value;
}

// Any argument still starting with "--" was not understood.
bool hasUnknownOption(const QStringList &arguments)
{
    // Called only after the known flags are taken out, so a TEXT argument that itself starts with
    // "--" is refused as well.
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("--")))
            return true;
    }
    return false;
}

// Returns the usage code after listing the valid condition texts, so the caller can return it
// directly.
int badCondition(CliContext &context, ConditionList list, const QString &name)
{
    context.err << "Unknown condition \"" << name << "\"; one of: " << conditionListTexts(list).join(QLatin1String(", "))
                << "\n";
    return kCliUsage;
}

// The position of TEXT among CHOICES, or nothing after naming the choices.
std::optional<int> choiceIndex(CliContext &context, const QStringList &choices, const char *what, const QString &text)
{
    // The match is exact and case-sensitive; the result is the 0-based position.
    const qsizetype index = choices.indexOf(text);
    if (index < 0) {
        context.err << "Unknown " << what << " \"" << text << "\"; one of: " << choices.join(QLatin1String(", ")) << "\n";
        return std::nullopt;
    }
    return int(index);
}

// A rule row number of the table, 1 for the first rule.
std::optional<int> rowNumber(CliContext &context, const RuleTable &table, const QString &text)
{
    // toInt fails on "" or "abc", and the range is 1 to ruleRowCount(), so "0" and a row past the
    // last rule are both refused.
    bool ok = false;
    const int row = text.toInt(&ok);
    if (!ok || row < 1 || row > table.ruleRowCount()) {
        context.err << "There is no row " << text << " in the " << ruleTableName(table.kind())
                    << " table (rows 1 to " << table.ruleRowCount() << ")\n";
        return std::nullopt;
    }
    return row;
}

// The working copy as stored; the command changes it and writes it back whole.
struct StoredRules
{
    // The full settings are held together because Savesettings writes tables and options in one
    // call.
    RuleTables tables;
    SpamOptions options;

    bool load(CliContext &context) { return readSettings(tables, options, context.folder, context.prompter); }

    int save(CliContext &context) const
    {
        // On failure the command reports kCliFailed and the files in the folder may not hold the
        // change.
        if (Savesettings(tables, options, context.folder))
            return kCliOk;
        context.prompter.error(QStringLiteral("Could not write the rule files in ") + context.folder.path());
        return kCliFailed;
    }
};

template <class Rule>
int addRule(CliContext &context, RuleTableKind kind, const Rule &rule)
{
    // The rule's own checks run before anything is loaded, so a refused rule never touches the
    // stored files.
    const Checked<Rule> checked = rule.checked();
    if (!checked.values) {
        context.prompter.error(checked.error);
        return kCliFailed;
    }
    StoredRules stored;
    if (!stored.load(context))
        return kCliFailed;
    RuleTable &table = stored.tables.table(kind);
    // The row appendRuleRow returns is both the row written and the number printed.
    const int row = appendRuleRow(table);
    checked.values->writeRow(table, row);
    const int code = stored.save(context);
    // The row number is printed only when the save succeeded.
    if (code == kCliOk)
        context.out << row << "\n";
    return code;
}

int addSubject(CliContext &context, QStringList arguments)
{
    SubjectRule rule;
    // Rules delete unless --question is given, so deletes defaults to true.
    rule.caseMatters = takeFlag(arguments, "--case");
    rule.deletes = !takeFlag(arguments, "--question");
    // After the flags are gone, exactly CONDITION and an optional TEXT may remain.
    if (hasUnknownOption(arguments) || arguments.isEmpty() || arguments.size() > 2)
        return cliUsage(context, QStringLiteral("rules"));
    rule.condition = conditionNamed(ConditionList::Subject, arguments.at(0));
    if (rule.condition < 0)
        return badCondition(context, ConditionList::Subject, arguments.at(0));
    // value(1) yields an empty string when TEXT is absent.
    rule.text = arguments.value(1);
    return addRule(context, RuleTableKind::Subject, rule);
}

int addSender(CliContext &context, QStringList arguments)
{
    SenderRule rule;
    rule.deletes = !takeFlag(arguments, "--question");
    // FIELD CONDITION and an optional TEXT: two or three words.
    if (hasUnknownOption(arguments) || arguments.size() < 2 || arguments.size() > 3)
        return cliUsage(context, QStringLiteral("rules"));
    // choiceIndex has already printed the valid fields, so only the usage code is returned.
    const std::optional<int> field = choiceIndex(context, SenderRule::fieldTexts(), "field", arguments.at(0));
    if (!field)
        return kCliUsage;
    rule.field = *field;
    rule.condition = conditionNamed(ConditionList::Sender, arguments.at(1));
    if (rule.condition < 0)
        return badCondition(context, ConditionList::Sender, arguments.at(1));
    rule.text = arguments.value(2);
    return addRule(context, RuleTableKind::Sender, rule);
}

int addHeader(CliContext &context, QStringList arguments)
{
    HeaderRule rule;
    rule.caseMatters = takeFlag(arguments, "--case");
    rule.deletes = !takeFlag(arguments, "--question");
    bool missing = false;
    // At most one of the special header kinds may be chosen; kinds counts them below.
    const bool replyTo = takeFlag(arguments, "--reply-to-mismatch");
    const bool equalsTo = takeFlag(arguments, "--sender-equals-to");
    const std::optional<QString> toMissing = takeValue(arguments, "--to-missing", missing);
    const std::optional<QString> mailbox = takeValue(arguments, "--mailbox", missing);
    const int kinds = int(replyTo) + int(equalsTo) + int(toMissing.has_value());
    // --to-missing and --mailbox must come together: "--to-missing a@b" alone gives
    // mailbox.has_value() false against true, so usage is printed.
    if (missing || kinds > 1 || hasUnknownOption(arguments) || mailbox.has_value() != toMissing.has_value())
        return cliUsage(context, QStringLiteral("rules"));

    // No special kind: a plain condition rule that needs exactly CONDITION TEXT.
    if (kinds == 0) {
        if (arguments.size() != 2)
            return cliUsage(context, QStringLiteral("rules"));
        rule.condition = conditionNamed(ConditionList::Header, arguments.at(0));
        if (rule.condition < 0)
            return badCondition(context, ConditionList::Header, arguments.at(0));
        rule.text = arguments.at(1);
        return addRule(context, RuleTableKind::Header, rule);
    }
    // The special kinds take no positional words.
    if (!arguments.isEmpty())
        return cliUsage(context, QStringLiteral("rules"));
    if (replyTo || equalsTo) {
        rule.kind = replyTo ? HeaderRule::Kind::ReplyToMismatch : HeaderRule::Kind::SenderEqualsTo;
        return addRule(context, RuleTableKind::Header, rule);
    }
    // Here toMissing is set, so mailbox is set too and may be dereferenced.
    bool ok = false;
    rule.mailboxSlot = mailbox->toInt(&ok);
    // Slot numbers are accepted from 1 to 12 only; "0" or "13" is refused with its own message.
    if (!ok || rule.mailboxSlot < 1 || rule.mailboxSlot > 12) {
        context.err << "The mailbox is a slot number from 1 to 12\n";
        return kCliUsage;
    }
    rule.kind = HeaderRule::Kind::OwnAddressMissing;
    rule.toText = *toMissing;
    return addRule(context, RuleTableKind::Header, rule);
}

int addException(CliContext &context, QStringList arguments)
{
    WhiteListRule rule;
    rule.caseMatters = takeFlag(arguments, "--case");
    bool missing = false;
    // Without --image, friendImage keeps the value WhiteListRule starts with.
    if (const std::optional<QString> image = takeValue(arguments, "--image", missing)) {
        bool ok = false;
        rule.friendImage = image->toInt(&ok);
        if (!ok || !isFriendImage(rule.friendImage)) {
            context.err << "The image is a number from " << kFirstFriendImage << " to " << kLastFriendImage << "\n";
            return kCliUsage;
        }
    }
    // At least the kind word must remain.
    if (missing || hasUnknownOption(arguments) || arguments.isEmpty())
        return cliUsage(context, QStringLiteral("rules"));

    const QString kind = arguments.takeFirst();
    // address or domain takes exactly one TEXT.
    if ((kind == QLatin1String("address") || kind == QLatin1String("domain")) && arguments.size() == 1) {
        rule.kind = kind == QLatin1String("address") ? WhiteListRule::Kind::Address : WhiteListRule::Kind::Domain;
        rule.text = arguments.at(0);
        return addRule(context, RuleTableKind::WhiteList, rule);
    }
    // The only other form is line LINE CONDITION TEXT, three words after the kind.
    if (kind != QLatin1String("line") || arguments.size() != 3)
        return cliUsage(context, QStringLiteral("rules"));
    rule.kind = WhiteListRule::Kind::HeaderLine;
    const std::optional<int> line = choiceIndex(context, WhiteListRule::lineTexts(), "line", arguments.at(0));
    if (!line)
        return kCliUsage;
    rule.line = *line;
    rule.condition = conditionNamed(ConditionList::WhiteList, arguments.at(1));
    if (rule.condition < 0)
        return badCondition(context, ConditionList::WhiteList, arguments.at(1));
    rule.text = arguments.at(2);
    return addRule(context, RuleTableKind::WhiteList, rule);
}

// Splits the file into text lines. A CRLF file loses its CR, and the empty piece after a final
// newline is kept, along with other blank lines.
QStringList fileLines(const QByteArray &bytes)
{
    QStringList lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(displayText(line));
    }
    return lines;
}

} // namespace

int runRulesAdd(CliContext &context, QStringList arguments)
{
    if (arguments.isEmpty())
        return cliUsage(context, QStringLiteral("rules"));
    // takeFirst removes the table word so each parser sees only its own arguments.
    const std::optional<RuleTableKind> kind = ruleTableNamed(arguments.takeFirst());
    if (!kind)
        return cliUsage(context, QStringLiteral("rules"));
    switch (*kind) {
    case RuleTableKind::Subject:
        return addSubject(context, arguments);
    case RuleTableKind::Sender:
        return addSender(context, arguments);
    case RuleTableKind::Header:
        return addHeader(context, arguments);
    // The white list leaves the switch and is handled by the return below, which also covers every
    // other case.
    case RuleTableKind::WhiteList:
        break;
    }
    return addException(context, arguments);
}

int runRulesDelete(CliContext &context, const QStringList &arguments)
{
    // Exactly TABLE ROW; a wrong count makes kind nullopt, giving usage.
    const std::optional<RuleTableKind> kind = arguments.size() == 2 ? ruleTableNamed(arguments.at(0)) : std::nullopt;
    if (!kind)
        return cliUsage(context, QStringLiteral("rules"));
    StoredRules stored;
    if (!stored.load(context))
        return kCliFailed;
    RuleTable &table = stored.tables.table(*kind);
    const std::optional<int> row = rowNumber(context, table, arguments.at(1));
    // A bad row number fails rather than printing usage, because the arguments had the right
    // shape.
    if (!row)
        return kCliFailed;
    deleteRuleRow(table, *row);
    return stored.save(context);
}

int runRulesMove(CliContext &context, const QStringList &arguments)
{
    const std::optional<RuleTableKind> kind = arguments.size() == 3 ? ruleTableNamed(arguments.at(0)) : std::nullopt;
    const QString direction = arguments.value(2);
    if (!kind || (direction != QLatin1String("up") && direction != QLatin1String("down")))
        return cliUsage(context, QStringLiteral("rules"));
    StoredRules stored;
    if (!stored.load(context))
        return kCliFailed;
    RuleTable &table = stored.tables.table(*kind);
    const std::optional<int> row = rowNumber(context, table, arguments.at(1));
    if (!row)
        return kCliFailed;
    // The direction becomes -1 for up and +1 for down; moveRuleRow's result is the row the rule
    // ended on, which is printed.
    const int moved = moveRuleRow(table, *row, direction == QLatin1String("up") ? -1 : 1);
    const int code = stored.save(context);
    if (code == kCliOk)
        context.out << moved << "\n";
    return code;
}

int runRulesImport(CliContext &context, const QStringList &arguments)
{
    const std::optional<RuleTableKind> kind = arguments.size() == 2 ? ruleTableNamed(arguments.at(0)) : std::nullopt;
    // A nullopt kind compares unequal to both, so a wrong count or unknown table falls to usage;
    // only subject and except can be imported.
    if (kind != RuleTableKind::Subject && kind != RuleTableKind::WhiteList)
        return cliUsage(context, QStringLiteral("rules"));
    const QString path = arguments.at(1);
    // The file is read before the settings are loaded, so an unreadable or oversized file changes
    // nothing.
    const DataFile::Read read = DataFile::read(path, DataFile::kMaxBytes);
    if (read.status != DataFile::Status::Ok) {
        context.prompter.error((read.status == DataFile::Status::TooLarge ? QStringLiteral("File too large ")
                                                                          : QStringLiteral("Cannot open file "))
                               + path);
        return kCliFailed;
    }
    StoredRules stored;
    if (!stored.load(context))
        return kCliFailed;
    // Only neighbouring duplicates are dropped: lines a, a, b, a become a, b, a. The printed count
    // is importLines' result.
    const int added = importLines(stored.tables.table(*kind), withoutNeighbouringDuplicates(fileLines(read.bytes)));
    const int code = stored.save(context);
    if (code == kCliOk)
        context.out << added << "\n";
    return code;
}

} // namespace tarnwell
