#pragma once

#include "support/RecordingPrompter.h"
#include "support/RecordingShell.h"
#include "support/TempHome.h"

#include "app/widgets/DesktopSession.h"
#include "platform/RegionalFormats.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tarnwell::test {

struct SpamSettingsSample;

// Every window and dialog of the desktop program, each opened over a fresh home
// the way the program opens it: the long-lived windows from a started desktop
// session, the others built with the same parts the program hands them.
class WindowCatalogue
{
public:
    WindowCatalogue();
    ~WindowCatalogue();

    struct Entry
    {
        const char *name;
        std::function<QWidget *(WindowCatalogue &)> open;
    };
    static const std::vector<Entry> &entries();
    static std::vector<const char *> names();

    // Opens the named window, shown and laid out; nullptr for an unknown name.
    QWidget *open(const char *name);

    DesktopSession &session() { return *m_session; }
    RecordingPrompter &prompter() { return m_prompter; }
    RecordingShell &shell() { return m_shell; }
    SpamSettingsSample &sample();
    const RegionalFormats &formats() const { return m_formats; }
    TempHome &home() { return m_home; }
    // Keeps a window built here alive as long as the catalogue.
    QWidget *keep(std::unique_ptr<QWidget> window);
    // Keeps what a window works on alive until the windows are gone.
    template <class T>
    T &hold(std::shared_ptr<T> part)
    {
        m_parts.push_back(part);
        return *part;
    }

private:
    TempHome m_home;
    DataFolder m_folder = m_home.folder();
    std::unique_ptr<SettingsStore> m_store = m_home.settings();
    RecordingPrompter m_prompter;
    RecordingShell m_shell;
    RegionalFormats m_formats{QLocale(QLocale::English, QLocale::UnitedStates)};
    std::unique_ptr<DesktopSession> m_session;
    std::unique_ptr<SpamSettingsSample> m_sample;
    std::vector<std::shared_ptr<void>> m_parts;
    std::vector<std::unique_ptr<QWidget>> m_kept;
};

} // namespace tarnwell::test
