#pragma once

#include "classify/rules/RuleTableKind.h"

#include <QString>

#include <optional>

namespace tarnwell {

// The table names of the rules commands: "subject", "header", "sender", "except".
std::optional<RuleTableKind> ruleTableNamed(const QString &name);
QString ruleTableName(RuleTableKind kind);

} // namespace tarnwell
