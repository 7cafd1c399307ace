#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tarnwell {

// What is run for the mail program setting.
struct MailProgramCommand
{
    QString program;
    QStringList arguments;

    friend bool operator==(const MailProgramCommand &, const MailProgramCommand &) = default;
};

// The setting is the path of the program (possibly in double quotes, possibly with
// spaces) or a command line as a desktop entry's Exec holds it, whose field codes
// are dropped. A path that names an existing file is taken whole. The parameter
// rule below is applied. Nothing when the setting holds no program.
std::optional<MailProgramCommand> mailProgramCommand(const QString &setting);

// Old Netscape mailers open on their browser unless told "-mail"; a setting that
// names one and does not pass it already gets it.
QStringList mailProgramParameters(const QString &setting);

} // namespace tarnwell
