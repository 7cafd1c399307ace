/*
 * Builds the data folder that the spam settings dialog works on in tests and screenshots, and
 * hands the dialog its parts. The constructor locates the folder, opens its settings and names two
 * mailbox accounts. Unless fill is false, it also saves fourteen sample rules across the four
 * tables and three options to disk, writes a four-entry known list, and loads that list. The
 * constructor never loads the rule tables and options into the working copy. parts() does that
 * through reload(), and the callbacks it returns reread or save those same members.
 */
#include "SpamSettingsSample.h"

#include "classify/rules/RuleTableEdits.h"
#include "classify/rules/SpamSettingsFiles.h"
#include "platform/UserPrompter.h"

#include <QFile>

namespace tarnwell::test {

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // If the file cannot be opened, nothing is written and no error is reported.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

SpamSettingsSample::SpamSettingsSample(const QString &folderPath, bool fill)
    : folder(DataFolder::locate(folderPath)), settings(folder.openSettings())
{
    // Only accounts 1 and 3 are set, so the list has a gap at 2.
    mailboxes.account(1).server = QStringLiteral("pop.example.com");
    mailboxes.account(1).mailbox = QStringLiteral("ann");
    mailboxes.account(3).server = QStringLiteral("mail.example.org");
    mailboxes.account(3).mailbox = QStringLiteral("me");
    // With fill false nothing is written, and the dialog later starts from whatever the folder
    // already holds.
    if (!fill)
        return;

    // Rules go into a local RuleTables and are saved, not put into tables, so the working copy
    // only gets them by reading the files back.
    RuleTables sample;
    // Subject, header and sender rows hold six cells with the first one empty; the whitelist rows
    // below hold seven and start with the field name.
    appendRule(sample.gridSubject, {"", "Contains (whole word)", "free", "No", "Yes", "12"});
    appendRule(sample.gridSubject, {"", "Contains", "make money", "No", "Yes", "7"});
    appendRule(sample.gridSubject, {"", "Starts with", "ADV:", "Yes", "Yes", "3"});
    appendRule(sample.gridSubject, {"", "Is UPPERCASE", "", "No", "No", "0"});
    appendRule(sample.gridSubject, {"", "Contains >= 3 spaces", "", "No", "No", "1"});
    appendRule(sample.gridHeader, {"", "Contains", "X-Mailer: Floodgate", "No", "Yes", "2"});
    appendRule(sample.gridHeader, {"", "To does not contain", "me@example.org - MailBox #3", "No", "Yes", "0"});
    appendRule(sample.gridHeader, {"", "Sender", "does not match Reply-to", "No", "No", "4"});
    appendRule(sample.gridFrom, {"", "Domain name", "Ends with", ".CN", "Yes", "9"});
    appendRule(sample.gridFrom, {"", "E-mail address", "All numeric", "", "Yes", "5"});
    appendRule(sample.gridFrom, {"", "Real name", "Contains", "winner", "No", "0"});
    appendRule(sample.gridExcept, {"E-mail address", "Equals", "mum@example.net", "No", "22", "", "7"});
    appendRule(sample.gridExcept, {"Domain name", "Equals", "work.example.com", "No", "40", "", "3"});
    appendRule(sample.gridExcept, {"Subject:", "Starts with", "[club]", "Yes", "6", "", "12"});
    SpamOptions sampleOptions;
    sampleOptions.validDomains = true;
    sampleOptions.unknownCount = QStringLiteral("17");
    sampleOptions.asciiCount = QStringLiteral("4");
    // Uses the same save call as the dialog's save callback in parts().
    Savesettings(sample, sampleOptions, folder);
    // Entries are one per line, each ended by CRLF, including the last.
    writeFile(folder.file(KnownList::fileName()),
              "bulk.example\r\ncheap-pills.example\r\noffers@deals.example\r\nspam.example\r\n");
    knownList.LoadUpKnownList(folder);
}

TfrmOptionsMain::Parts SpamSettingsSample::parts(UserPrompter &prompter)
{
    // Loads the files first so the dialog opens on what is on disk; the result of this read is not
    // checked.
    reload(prompter);
    // The last two entries are callbacks. The first rereads the files through the same prompter
    // and returns whether the read got through; the second writes tables and options back to the
    // folder. Both capture this, so the sample must outlive whatever holds the parts.
    return {tables,
            options,
            knownList,
            mailboxes,
            folder,
            *settings,
            prompter,
            [this, &prompter] { return reload(prompter); },
            [this] { Savesettings(tables, options, folder); }};
}

bool SpamSettingsSample::reload(UserPrompter &prompter)
{
    // Overwrites the working tables and options from the folder, reporting any problem through the
    // prompter given.
    return readSettings(tables, options, folder, prompter);
}

} // namespace tarnwell::test
