#pragma once

#include <QByteArray>
#include <QList>

namespace tarnwell {

struct RuleTables;
struct SpamOptions;

// The starter rule set of the demo home: a few rules of each table, a white list
// with two friends, the checks switched on, and a short blacklist. Each catches a
// kind of spam in the demo mailbox and none touches its ordinary mail.
namespace DemoRules {

void fill(RuleTables &tables, SpamOptions &options);
// The lines of "known.lst".
QList<QByteArray> blacklist();

} // namespace DemoRules

} // namespace tarnwell
