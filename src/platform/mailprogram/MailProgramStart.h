#pragma once

#include <QString>

namespace tarnwell {

// Starts the mail program of the setting (see mailProgramCommand) on its own, not
// as a child that ends with Tarnwell, with its input and output on the null device.
// False when there is no program in the setting or it could not be started.
bool startMailProgram(const QString &setting);

} // namespace tarnwell
