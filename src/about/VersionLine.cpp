/*
 * Builds the about box's version caption from the running program's version.
 */
#include "VersionLine.h"

#include "platform/ProgramInfo.h"

namespace tarnwell {

QString versionLine()
{
    return QStringLiteral("Version - ") + programVersion();
}

} // namespace tarnwell
