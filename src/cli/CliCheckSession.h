#pragma once

#include "CliCommand.h"

#include "app/ApplicationContext.h"
#include "mail/CheckRun.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tarnwell {

// A check of one mailbox as tarnwell-cli runs it: the main window's engine without
// a window, unattended (no dialogs), with the rule tables and spam options read from
// the data folder and the classifier judging each arriving row and then all rows.
// It keeps the last status text the check reported.
class CliCheckSession final
{
public:
    // Whether the check leaves its traces as the window does (the rule tables with
    // their new hit counts, the check line and error lines of the activity log), or
    // leaves the rule files and the log as they are.
    enum class RuleFiles { Save, Keep };

    explicit CliCheckSession(CliContext &context);

    // Checks mailbox slot `mailbox`, or the preferred one.
    CheckRun::Outcome check(std::optional<int> mailbox, RuleFiles ruleFiles);

    ApplicationContext &app() { return m_app; }
    Classifier &classifier() { return m_app.rules().classifier(); }
    const QString &status() const { return m_status; }

    // Takes "--mailbox N" off the front of the arguments. False when it is there but
    // N is not a slot from 1 to 12.
    static bool takeMailboxOption(QStringList &arguments, std::optional<int> &mailbox);

private:
    ApplicationContext m_app;
    QString m_status;
};

} // namespace tarnwell
