/*
 * Maps the table words of the rules commands to RuleTableKind and back through one shared list, so
 * both directions agree. Lookup by word is case-sensitive; a kind not in the list yields an empty
 * name.
 */
#include "RuleTableNames.h"

namespace tarnwell {

namespace {

struct TableName
{
    const char *name;
    RuleTableKind kind;
};

constexpr TableName kTables[] = {
    {"subject", RuleTableKind::Subject},
    {"header", RuleTableKind::Header},
    {"sender", RuleTableKind::Sender},
    {"except", RuleTableKind::WhiteList},
};

} // namespace

std::optional<RuleTableKind> ruleTableNamed(const QString &name)
{
    for (const TableName &table : kTables) {
        if (name == QLatin1String(table.name))
            return table.kind;
    }
    return std::nullopt;
}

QString ruleTableName(RuleTableKind kind)
{
    for (const TableName &table : kTables) {
        if (table.kind == kind)
            return QLatin1String(table.name);
    }
    return {};
}

} // namespace tarnwell
