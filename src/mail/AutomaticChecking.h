#pragma once

#include <QObject>
#include <QTimer>

namespace tarnwell {

// Automatic checking: the one owner of the minute tick and of the countdown to the
// next check. The tick runs while automatic checking is on and nothing holds a
// pause; a modal dialog, a check and a deletion each hold one, nested, and the tick
// runs again when the last of them ends.
class AutomaticChecking : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 60000;

    // Held while something must not be interrupted by the automatic check.
    class [[nodiscard]] Pause
    {
    public:
        Pause() = default;
        explicit Pause(AutomaticChecking &owner);
        Pause(Pause &&other) noexcept;
        Pause &operator=(Pause &&other) noexcept;
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;
        ~Pause();

        // Ends the pause before the guard goes out of scope.
        void release();

    private:
        AutomaticChecking *m_owner = nullptr;
    };

    explicit AutomaticChecking(QObject *parent = nullptr);

    // "Check e-mail unattended or automatically", with its number of minutes.
    void setEnabled(bool enabled, int minutes);
    bool isEnabled() const { return m_enabled; }

    Pause pause() { return Pause(*this); }
    bool isPaused() const { return m_pauses > 0; }
    // The minute tick is running.
    bool isTicking() const { return m_tick.isActive(); }
    int tickInterval() const { return m_tick.interval(); }

    // Minutes until the next automatic check; the window's caption shows them.
    int minutesToNextCheck() const { return m_minutesToNextCheck; }
    // One minute less to wait; the automatic pass counts down on each tick.
    void countDown() { --m_minutesToNextCheck; }
    // The countdown starts again at this many minutes (after a pass, when switched off).
    void restartCountdown(int minutes) { m_minutesToNextCheck = minutes; }

    // A check started by the automatic pass runs: no dialog may ask anything then
    // unless the window is shown. tarnwell-cli's checks count as unattended too.
    bool isUnattendedCheck() const { return m_unattended; }
    void setUnattendedCheck(bool unattended) { m_unattended = unattended; }

Q_SIGNALS:
    // One more minute of the countdown has passed.
    void minutePassed();

private:
    void resume();
    void apply();

    QTimer m_tick;
    int m_pauses = 0;
    int m_minutesToNextCheck = 10;
    bool m_enabled = false;
    bool m_unattended = false;
};

} // namespace tarnwell
