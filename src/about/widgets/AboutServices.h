#pragma once

#include "about/UpdateAddress.h"

namespace tarnwell {

class SettingsStore;
class ShellOpener;
class SoundPlayer;
class UserPrompter;

// What the about box and the version check reach outside themselves.
struct AboutServices
{
    SettingsStore &settings;
    UserPrompter &prompter;
    ShellOpener &shell;
    SoundPlayer &sounds;
    UpdateAddress updates;
};

} // namespace tarnwell
