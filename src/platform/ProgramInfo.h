#pragma once

#include <QString>

namespace tarnwell {

// The version both programs print for --version, e.g. "10.0.0".
QString programVersion();

// The environment variables both programs read, explained for their --help.
QString environmentHelp();

} // namespace tarnwell
