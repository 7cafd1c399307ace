#pragma once

#include "rules_ui/TfrmOptionsMain.h"

#include "accounts/MailboxList.h"
#include "classify/rules/KnownList.h"
#include "classify/rules/RuleTables.h"
#include "classify/rules/SpamOptions.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"

#include <QTemporaryDir>

#include <memory>

namespace tarnwell::test {

// The working copy the spam settings dialog edits, over a data folder: rule tables,
// options, a blacklist and two mailboxes. fill() writes a realistic set of rules
// to the folder and loads them.
struct SpamSettingsSample
{
    explicit SpamSettingsSample(const QString &folderPath, bool fill = true);

    TfrmOptionsMain::Parts parts(UserPrompter &prompter);
    // Reads the files into the working copy; false when a file stopped it.
    bool reload(UserPrompter &prompter);

    DataFolder folder;
    std::unique_ptr<SettingsStore> settings;
    RuleTables tables;
    SpamOptions options;
    KnownList knownList;
    MailboxList mailboxes;
};

} // namespace tarnwell::test
