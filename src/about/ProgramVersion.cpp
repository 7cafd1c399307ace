/*
 * Both return fixed text; versionLine prefixes the same version string.
 */
#include "ProgramVersion.h"

namespace tarnwell {

QString programVersion()
{
    return QStringLiteral("1.10.1");
}

QString versionLine()
{
    return QStringLiteral("Version - ") + programVersion();
}

} // namespace tarnwell
