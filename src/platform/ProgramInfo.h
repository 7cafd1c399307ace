#pragma once

#include <QString>

namespace tarnwell {

// The version both programs print for --version, e.g. "1.10.1"; the version check compares it with the maker's latest.
QString programVersion();

// The environment variables both programs read, explained for their --help.
QString environmentHelp();

} // namespace tarnwell
