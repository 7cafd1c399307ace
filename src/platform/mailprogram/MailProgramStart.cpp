/*
 * Starts the configured mail program as a detached process with all three standard streams on the
 * null device.
 */
#include "MailProgramStart.h"

#include "MailProgramCommand.h"

#include <QProcess>

namespace tarnwell {

bool startMailProgram(const QString &setting)
{
    const std::optional<MailProgramCommand> command = mailProgramCommand(setting);
    // A setting with no program never reaches QProcess.
    if (!command)
        return false;
    QProcess process;
    process.setProgram(command->program);
    process.setArguments(command->arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Fails when the program is missing or cannot be executed.
    return process.startDetached();
}

} // namespace tarnwell
