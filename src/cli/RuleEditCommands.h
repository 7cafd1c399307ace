/*
 * Declares the four rule-editing subcommands and their usage and help texts, which the rules
 * command appends to its own. runRulesAdd takes its list by value because it removes the table
 * word and options from it; the others only read theirs. Each returns a Cli exit code: usage for
 * malformed arguments, failed when loading, checking or saving goes wrong.
 */
#pragma once

#include "CliCommand.h"

namespace tarnwell {

// rules add | delete | move | import: the rows the spam settings dialog and its
// editors write, with the editors' checks, saved at once. Each takes the arguments
// after its own word and prints the row it touched.
int runRulesAdd(CliContext &context, QStringList arguments);
int runRulesDelete(CliContext &context, const QStringList &arguments);
int runRulesMove(CliContext &context, const QStringList &arguments);
int runRulesImport(CliContext &context, const QStringList &arguments);

// One line per accepted form; the parsers in RuleEditCommands.cpp take exactly these shapes, so a
// change to one needs the other.
inline constexpr const char *kRulesEditUsage =
    "rules add subject CONDITION [TEXT] [--case] [--question]\n"
    "rules add sender FIELD CONDITION [TEXT] [--question]\n"
    "rules add header CONDITION TEXT [--case] [--question]\n"
    "rules add header --reply-to-mismatch | --sender-equals-to [--question]\n"
    "rules add header --to-missing ADDRESS --mailbox N [--question]\n"
    "rules add except address | domain TEXT [--image N]\n"
    "rules add except line LINE CONDITION TEXT [--case] [--image N]\n"
    "rules delete TABLE ROW\n"
    "rules move TABLE ROW up | down\n"
    "rules import subject | except FILE";

// Ranges and choice texts are literal here, so this help does not follow changes to the lists or
// limits the code checks against.
inline constexpr const char *kRulesEditHelp =
    "add appends one rule as the spam settings dialog's editors write it, filling\n"
    "the empty placeholder row first, and prints its row number. CONDITION is the\n"
    "editor's list text or the cell text (\"Equals (exact match)\" or \"Equals\").\n"
    "A rule asks for the delete mark unless --question is given; --case makes case\n"
    "matter. FIELD is \"E-mail address\", \"Domain name\" or \"Real name\"; LINE is\n"
    "\"Subject:\", \"CC:\", \"Reply-To:\", \"To:\" or \"Any Header\"; --image N picks the\n"
    "friend image 3 to 14 (3 when not given). The editors' checks apply, with\n"
    "their messages.\n"
    "delete removes rule row ROW (1 is the first rule); the last rule leaves an\n"
    "empty row. move swaps it with its neighbour and prints where it went.\n"
    "import adds each line of FILE that is not blank, leaving out a line equal to\n"
    "the one before it, and prints how many rules it added: subject lines become\n"
    "\"Contains (whole word)\" rules, except lines e-mail addresses.\n"
    "Every change is saved at once.\n";

} // namespace tarnwell
