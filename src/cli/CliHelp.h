#pragma once

#include <QStringList>
#include <QTextStream>

#include <optional>

namespace tarnwell {

// Answers "--help", "-h", "help [COMMAND]", "--version" and "COMMAND --help" (or -h
// among the command's arguments) on standard output with exit code 0, before the
// data folder or the settings are touched, so asking writes nothing. arguments
// come without the program name and without --home. nullopt: a command is to run.
std::optional<int> answerHelpRequest(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace tarnwell
