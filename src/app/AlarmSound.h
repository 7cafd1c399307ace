#pragma once

namespace tarnwell {

class AlarmPlayer;
class WarningBeep;
struct GeneralOptions;

// The alarm of the main window: the general options' sound file, looping while
// "Repeat" is on; the warning beep when the file is missing.
class AlarmSound
{
public:
    AlarmSound(AlarmPlayer &player, WarningBeep &beep, const GeneralOptions &options)
        : m_player(player), m_beep(beep), m_options(options)
    {
    }

    // On: play the alarm file (or beep). Off: stop whatever plays.
    void playAlarmSound(bool on);

private:
    AlarmPlayer &m_player;
    WarningBeep &m_beep;
    const GeneralOptions &m_options;
};

} // namespace tarnwell
