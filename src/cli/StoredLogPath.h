#pragma once

#include <QString>

#include <optional>

namespace tarnwell {

struct CliContext;

// The log file a command reads: the one named, else the one of the General settings;
// nothing, after saying so (how to name one is `nameIt`), when neither is set.
std::optional<QString> logPathOrStored(CliContext &context, const QString &named, const char *nameIt);

} // namespace tarnwell
