#pragma once

#include <QString>

namespace tarnwell {

// How a command that talks to the server ended.
struct OperationOutcome
{
    enum class Result {
        Ignored, // another server operation was running
        Refused, // a precondition failed or the user said no
        Done,
        Failed, // the server exchange failed or was cancelled
    };
    Result result = Result::Ignored;
    // The message shown, or that would have been shown to an interactive user.
    QString message;
};

} // namespace tarnwell
