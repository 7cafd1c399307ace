#pragma once

#include <QString>

namespace tarnwell {

// How the log file is named each time the General settings are shown.
enum class LogNameChoice { AsIs, Month, Quarter };

// The general options: the working copy that the General settings dialog edits and
// that the check run, the deletion run, the tray logic and the log writer read at
// the moment they need a value. Each member starts at its default.
struct GeneralOptions
{
    static constexpr int kMinMinutes = 2;
    static constexpr int kMaxMinutes = 600;
    static constexpr int kMaxKeepDeletedDays = 3650;

    // Section "General".
    QString logFile;   // "Logfile": the activity log; empty logs nothing
    QString mailer;    // "Mailer": the mail program, or "<blank>"
    QString alarmFile; // "AlarmFile"
    bool automatic = false; // "Automatic": check unattended on a timer
    bool ask = true;        // "Ask": confirm interactive deletions
    bool kill = false;      // "Kill": automatic checks delete without confirmation
    // The brake on "Kill": an automatic check deletes nothing in a mailbox where more
    // than this share of the messages is marked, once it holds at least that many.
    int safetyPercent = 50;  // "SafetyPercent": 0..100; 100 never brakes
    int safetyMinimum = 10;  // "SafetyMinimum": messages, 1..kMaxSafetyMinimum
    int minutes = 10;       // "Minutes": between automatic checks, kMinMinutes..kMaxMinutes
    bool launch = true;     // "Launch": launch the mail program after deleting
    bool exit = false;      // "Exit": close after a manual check that finds no mail
    bool alarm = true;      // "Alarm": sound the alarm file
    bool repeat = true;     // "Repeat": loop the alarm until a key or click
    int ras = 0;            // "RAS": dial-up phone book position, 0 for none
    QString count = QStringLiteral("0"); // "Count": spam messages deleted so far
    bool sysTray = false;   // "SysTray": start hidden in the tray
    int keepDeletedDays = 30; // "KeepDeleted": days the recycle bin keeps deleted mail, 0 keeps none

    // Section "Logfile": "Asis", "Quarter", "Month", exactly one of them yes.
    LogNameChoice logName = LogNameChoice::AsIs;

    static constexpr int kMaxSafetyMinimum = 100000;

    static int clampMinutes(int minutes);

    friend bool operator==(const GeneralOptions &, const GeneralOptions &) = default;
};

} // namespace tarnwell
