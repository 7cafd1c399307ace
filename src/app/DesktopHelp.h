#pragma once

#include <QStringList>

#include <optional>

namespace tarnwell {

// "tarnwell --help" (or -h) and "tarnwell --version" print to standard output and
// give exit code 0 instead of starting the window; nothing is created. arguments
// come without the program name. nullopt: start the program.
std::optional<int> answerDesktopHelp(const QStringList &arguments);

} // namespace tarnwell
