/*
 * Picks the activity log a command reads: the path named on the command line if it is not empty,
 * else the General settings' log file, else nothing, after writing an error that ends with
 * `nameIt`.
 */
#include "StoredLogPath.h"

#include "CliCommand.h"

#include "accounts/GeneralOptionFields.h"
#include "accounts/GeneralOptions.h"

namespace tarnwell {

std::optional<QString> logPathOrStored(CliContext &context, const QString &named, const char *nameIt)
{
    if (!named.isEmpty())
        return named;
    GeneralOptions options;
    ReadGeneralSettings(options, context.settings);
    if (options.logFile.isEmpty()) {
        context.err << "No activity log is set (General/Logfile); " << nameIt << '\n';
        return std::nullopt;
    }
    return options.logFile;
}

} // namespace tarnwell
