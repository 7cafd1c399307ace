#pragma once

#include <QString>

namespace tarnwell {

// "Tarnwell", and while automatic checking is on the countdown:
// "Tarnwell - next e-mail check in 5 minutes" (no plural s for 1). `name` takes the
// place of "Tarnwell" (the demo's "Tarnwell (demo mailbox)").
QString automaticCaption(bool automatic, int minutes, const QString &name = QStringLiteral("Tarnwell"));

} // namespace tarnwell
