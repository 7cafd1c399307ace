/*
 * Keeps the general options' working copy over the SettingsStore: the constructor reads it,
 * readStartSettings() reads the values used once at start, setAutomatic() stores one switch at
 * once, and save() writes the whole copy as the program ends. The activity log asks for its path
 * through a callback on each use.
 */
#include "GeneralSettings.h"

#include "accounts/GeneralOptionFields.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"

#include <QDir>

namespace tarnwell {

namespace {
const QString kGeneral = QStringLiteral("General");
} // namespace

GeneralSettings::GeneralSettings(const DataFolder &folder, SettingsStore &settings, const RegionalFormats &formats,
                                 UserPrompter &prompter)
    : m_folder(folder),
      m_settings(settings),
      // A log named without a folder lives in the data folder.
      m_log({[this] {
                 // The lambda reads m_options when called, so a log name changed later takes
                 // effect; an empty name gives an empty path.
                 return m_options.logFile.isEmpty() ? QString()
                                                    : QDir(m_folder.path()).absoluteFilePath(m_options.logFile);
             },
             m_clock, formats, prompter})
{
    ReadGeneralSettings(m_options, m_settings);
    readLogNameChoice(m_options, m_settings);
}

void GeneralSettings::readStartSettings()
{
    m_sysTrayAtStart = m_settings.flag(kGeneral, QStringLiteral("SysTray"), false);
    m_automaticAtStart = m_settings.flag(kGeneral, QStringLiteral("Automatic"), false);
    // Defaults: 10 minutes, and dial-up entry 0, which MailSession::setDialUpEntry takes as no
    // connector.
    m_minutesAtStart = m_settings.integer(kGeneral, QStringLiteral("Minutes"), 10);
    m_dialUpAtStart = m_settings.integer(kGeneral, QStringLiteral("RAS"), 0);
}

void GeneralSettings::setAutomatic(bool on)
{
    m_options.automatic = on;
    m_settings.setFlag(kGeneral, QStringLiteral("Automatic"), on);
    // The mode line goes to the log after the switch is stored.
    m_log.writeModeLine(on);
}

void GeneralSettings::save()
{
    SaveGeneralSettings(m_options, m_settings);
}

} // namespace tarnwell
