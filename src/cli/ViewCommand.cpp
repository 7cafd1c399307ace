// tarnwell-cli view [--mailbox N] INDEX [--headers]: what the list's viewers show of
// one message: its header block, or its text body downloaded as the window does.
#include "CliCheckSession.h"
#include "CliCommand.h"

#include "mail/BodyDownload.h"
#include "mail/ViewerTexts.h"
#include "message/MimeTextBody.h"
#include "platform/ByteText.h"
#include "platform/pop3/Pop3Client.h"

namespace tarnwell {

namespace {

// Checks the mailbox as check does, then prints either the header block or the downloaded text
// body of one message.
int runView(CliContext &context, const QStringList &arguments)
{
    QStringList rest = arguments;
    std::optional<int> mailbox;
    // Removes the --mailbox option and its value from `rest`. A malformed option gives usage.
    if (!CliCheckSession::takeMailboxOption(rest, mailbox))
        return cliUsage(context, QStringLiteral("view"));
    const bool headers = rest.removeAll(QStringLiteral("--headers")) > 0;
    bool ok = false;
    // After the options are removed, exactly one argument must remain and read as a whole number
    // of 0 or more. "abc", "-1" or two numbers give usage.
    const int index = rest.size() == 1 ? rest.at(0).toInt(&ok) : -1;
    if (!ok || index < 0)
        return cliUsage(context, QStringLiteral("view"));

    CliCheckSession session(context);
    // The list must be built by a check first, so that INDEX refers to the same message as in
    // check's output. The rule files are left unchanged.
    const CheckRun::Outcome outcome = session.check(mailbox, CliCheckSession::RuleFiles::Keep);
    if (outcome.result != CheckRun::Outcome::Result::Done) {
        context.err << outcome.message << "\n";
        return kCliFailed;
    }
    ApplicationContext &app = session.app();
    const int count = app.mail().list().count();
    // Indexes count from 0: with 5 messages, 0 to 4 are valid and 5 is refused.
    if (index >= count) {
        context.err << "There is no message " << index << ": the mailbox holds " << count << " message(s), from 0.\n";
        return kCliFailed;
    }

    if (headers) {
        // Passes a list holding only this index. Each header line is turned into display text
        // before printing.
        for (const QByteArray &line : ViewerTexts::headerBlocks(app.mail().list(), app.mail().client().headers(), {index}))
            context.out << displayText(line) << "\n";
        return kCliOk;
    }
    BodyDownload download({app.mail().serverOperation(), app.mail().client(), app.mail().list(), context.prompter});
    const BodyDownload::Outcome downloaded = download.download(index, false);
    if (downloaded.result != OperationOutcome::Result::Done) {
        context.err << downloaded.message << "\n";
        return kCliFailed;
    }
    // The body is downloaded to a file first, then read back from `downloaded.path` as a text
    // body.
    context.out << readTextBody(downloaded.path).text << "\n";
    return kCliOk;
}

const CliCommandRegistration registration(
    QStringLiteral("view"), QStringLiteral("view [--mailbox N] INDEX [--headers]"), runView,
    QStringLiteral("Lists the mailbox as check does, then prints message INDEX (from 0) as the\n"
                   "viewer shows it: with --headers its block of header lines, else its text\n"
                   "body, downloaded into the data folder as msg_INDEX.eml. The message stays on\n"
                   "the server; the rule files are left as they are.\n"));

} // namespace

} // namespace tarnwell
