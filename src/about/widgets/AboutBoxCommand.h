#pragma once

#include "AboutBox.h"

#include <QPointer>

#include <functional>
#include <memory>

class QTimer;

namespace tarnwell {

class DataFolder;
class ShellOpener;
class SoundPlayer;

// The main window's "A&bout", "About" and "Smash it": the about box on its page,
// one at a time, with the check tick paused while it is open and started again
// afterwards when automatic checking is on.
class AboutBoxCommand
{
public:
    AboutBoxCommand(const DataFolder &folder, SettingsStore &settings, UserPrompter &prompter, QTimer &checkTick,
                    std::function<bool()> automaticChecking, std::unique_ptr<ShellOpener> shell,
                    std::unique_ptr<SoundPlayer> sounds);
    ~AboutBoxCommand();

    // The desktop's browser, mail program and sound.
    static std::unique_ptr<AboutBoxCommand> forDesktop(const DataFolder &folder, SettingsStore &settings,
                                                       UserPrompter &prompter, QTimer &checkTick,
                                                       std::function<bool()> automaticChecking);

    // Shows the box modally on the page given; false when one is open already.
    bool open(AboutBox::Page page, QWidget *parent);
    AboutBox *openBox() const { return m_box; }

private:
    const DataFolder &m_folder;
    SettingsStore &m_settings;
    UserPrompter &m_prompter;
    QTimer &m_checkTick;
    std::function<bool()> m_automaticChecking;
    std::unique_ptr<ShellOpener> m_shell;
    std::unique_ptr<SoundPlayer> m_sounds;
    QPointer<AboutBox> m_box;
};

} // namespace tarnwell
