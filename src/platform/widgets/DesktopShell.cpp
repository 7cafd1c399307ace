/*
 * Opens a valid URL through QDesktopServices; an invalid one returns false.
 */
#include "DesktopShell.h"

#include <QDesktopServices>

namespace tarnwell {

bool DesktopShell::openUrl(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace tarnwell
