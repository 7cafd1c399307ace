#pragma once

#include <QString>

#include <optional>

namespace tarnwell {

// What the program reads for a value that is not in the settings store, for
// "config get": the defaults of the general options, the mailbox slots, the log
// name choice and the window's geometry. Names match without regard to case; a
// slot's values are named with their number, "Server3". nullopt: no value of that
// name is read with a default.
std::optional<QString> settingDefault(const QString &section, const QString &name);

} // namespace tarnwell
