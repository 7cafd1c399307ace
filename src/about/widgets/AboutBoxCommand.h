#pragma once

#include "AboutBox.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace tarnwell {

class DataFolder;
class AutomaticChecking;
class ShellOpener;
class SoundPlayer;

// The main window's "A&bout", "About" and "Smash it": the about box on its page,
// one at a time, holding a pause of automatic checking while it is open.
class AboutBoxCommand
{
public:
    AboutBoxCommand(const DataFolder &folder, SettingsStore &settings, UserPrompter &prompter,
                    AutomaticChecking &automatic, std::unique_ptr<ShellOpener> shell,
                    std::unique_ptr<SoundPlayer> sounds);
    ~AboutBoxCommand();

    // The desktop's browser, mail program and sound.
    static std::unique_ptr<AboutBoxCommand> forDesktop(const DataFolder &folder, SettingsStore &settings,
                                                       UserPrompter &prompter, AutomaticChecking &automatic);

    // Shows the box modally on the page given; false when one is open already.
    bool open(AboutBox::Page page, QWidget *parent);
    AboutBox *openBox() const { return m_box; }

private:
    const DataFolder &m_folder;
    SettingsStore &m_settings;
    UserPrompter &m_prompter;
    AutomaticChecking &m_automatic;
    std::unique_ptr<ShellOpener> m_shell;
    std::unique_ptr<SoundPlayer> m_sounds;
    QPointer<AboutBox> m_box;
};

} // namespace tarnwell
