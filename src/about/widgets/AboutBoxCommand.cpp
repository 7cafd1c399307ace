/*
 * Opens the about box modally, one at a time, and supplies its services. forDesktop wires in the
 * desktop shell and sound player. open pauses automatic mail checking for as long as the box runs,
 * gathers the services with a freshly located update address, and records the live box so a second
 * call returns false.
 */
#include "AboutBoxCommand.h"

#include "mail/AutomaticChecking.h"

#include "platform/ShellOpener.h"
#include "platform/SoundPlayer.h"
#include "platform/widgets/DesktopShell.h"
#include "platform/widgets/EffectSoundPlayer.h"

namespace tarnwell {

AboutBoxCommand::AboutBoxCommand(const DataFolder &folder, SettingsStore &settings, UserPrompter &prompter,
                                 AutomaticChecking &automatic, std::unique_ptr<ShellOpener> shell, std::unique_ptr<SoundPlayer> sounds)
    : m_folder(folder),
      m_settings(settings),
      m_prompter(prompter),
      m_automatic(automatic),
      m_shell(std::move(shell)),
      m_sounds(std::move(sounds))
{
}

AboutBoxCommand::~AboutBoxCommand() = default;

// The command owns the shell opener and sound player it is given; here they are the desktop
// implementations.
std::unique_ptr<AboutBoxCommand> AboutBoxCommand::forDesktop(const DataFolder &folder, SettingsStore &settings,
                                                             UserPrompter &prompter, AutomaticChecking &automatic)
{
    return std::make_unique<AboutBoxCommand>(folder, settings, prompter, automatic,
                                             std::make_unique<DesktopShell>(), std::make_unique<EffectSoundPlayer>());
}

bool AboutBoxCommand::open(AboutBox::Page page, QWidget *parent)
{
    // m_box is set only while exec runs, so a call arriving from the nested event loop returns
    // false without opening.
    if (m_box)
        return false;
    // The pause object is kept in a local for the whole of exec and lives until open returns.
    const AutomaticChecking::Pause pause = m_automatic.pause();
    // locate runs on every opening, so a changed environment variable or tarnwell.ini takes effect
    // the next time the box opens.
    AboutServices services{m_settings, m_prompter, *m_shell, *m_sounds, UpdateAddress::locate(m_folder)};
    AboutBox box(services, page, parent);
    m_box = &box;
    box.exec();
    // Cleared after exec returns and before the box goes out of scope at the end of open.
    m_box = nullptr;
    return true;
}

} // namespace tarnwell
