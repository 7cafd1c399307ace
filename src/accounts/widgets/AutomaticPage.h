#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tarnwell {

class AlarmPlayer;
class UserPrompter;
struct GeneralOptions;

// "Automatic": manual or automatic checking, each with its own panel, the minutes,
// automatic deletion and the alarm sound with its test.
class AutomaticPage : public QWidget
{
    Q_OBJECT
public:
    AutomaticPage(AlarmPlayer &alarm, UserPrompter &prompter, QWidget *parent = nullptr);

    void showOptions(const GeneralOptions &options);
    void storeInto(GeneralOptions &options) const;

    // Shows the panel of the selected kind of checking, and the sound panel unless
    // automatic deletion is ticked; the brake is there to set only with it.
    void updatePanels();

    QRadioButton *rbManual() const { return m_manual; }
    QRadioButton *rbAuto() const { return m_auto; }
    QCheckBox *cbConfirmation() const { return m_confirmation; }
    QCheckBox *cbLaunch() const { return m_launch; }
    QCheckBox *cbExit() const { return m_exit; }
    QSpinBox *nMinutes() const { return m_minutes; }
    QCheckBox *cbKill() const { return m_kill; }
    // The brake on automatic deletion: nothing is deleted in a mailbox where more
    // than nSafetyPercent % of the messages is marked, once it holds nSafetyMinimum.
    QSpinBox *nSafetyPercent() const { return m_safetyPercent; }
    QSpinBox *nSafetyMinimum() const { return m_safetyMinimum; }
    QWidget *brakePanel() const { return m_brakePanel; }
    QCheckBox *cbAlarm() const { return m_alarmBox; }
    QCheckBox *cbRepeat() const { return m_repeat; }
    QLineEdit *edAlarm() const { return m_alarmFile; }
    QPushButton *sbTest() const { return m_test; }
    QWidget *manualPanel() const { return m_manualPanel; }
    QWidget *automaticPanel() const { return m_automaticPanel; }
    QWidget *soundPanel() const { return m_soundPanel; }

    void sbTestClick();
    // Stops a test sound still looping and gives the button back its "Test".
    void endTest();
    void browseAlarmClick();

private:
    AlarmPlayer &m_alarm;
    UserPrompter &m_prompter;
    QRadioButton *m_manual = nullptr;
    QRadioButton *m_auto = nullptr;
    QWidget *m_manualPanel = nullptr;
    QCheckBox *m_confirmation = nullptr;
    QCheckBox *m_launch = nullptr;
    QCheckBox *m_exit = nullptr;
    QWidget *m_automaticPanel = nullptr;
    QSpinBox *m_minutes = nullptr;
    QCheckBox *m_kill = nullptr;
    QWidget *m_brakePanel = nullptr;
    QSpinBox *m_safetyPercent = nullptr;
    QSpinBox *m_safetyMinimum = nullptr;
    QWidget *m_soundPanel = nullptr;
    QCheckBox *m_alarmBox = nullptr;
    QCheckBox *m_repeat = nullptr;
    QLineEdit *m_alarmFile = nullptr;
    QPushButton *m_test = nullptr;
};

} // namespace tarnwell
