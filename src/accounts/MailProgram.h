#pragma once

#include <QString>

namespace tarnwell {

// What "Clear mail path" leaves in the mail program setting: detection is not run
// again and the launch reports that no mail program is set.
inline constexpr const char *kMailerCleared = "<blank>";

// The setting names a program: it is neither blank text nor kMailerCleared.
bool isMailProgramSet(const QString &mailer);

// The installed mail program found on this system (see detectMailProgram), or
// empty: the General settings then try again at their next showing.
QString GetMailPath();

} // namespace tarnwell
