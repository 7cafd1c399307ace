/*
 * Shared pieces for the general settings dialog tests: an AlarmPlayer that records calls instead
 * of making sound, and a fixture that builds the dialog over a fresh home. The fixture wires the
 * dialog to a recording prompter, a fixed clock, United States English formats and a header rule
 * table. Its callbacks count rule saves, record each path opened, with openWorks as the result,
 * and record each mailer launched.
 */
#pragma once

#include "support/FakeDesktop.h"
#include "support/FixedClock.h"
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"

#include "accounts/GeneralOptionFields.h"
#include "accounts/GeneralOptions.h"
#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "accounts/widgets/GeneralSettingsDialog.h"
#include "accounts/widgets/MailboxesPage.h"
#include "classify/rules/RuleTable.h"
#include "platform/AlarmPlayer.h"
#include "platform/RegionalFormats.h"

#include <gtest/gtest.h>

namespace tarnwell::test {

// Records what the dialog asks of the alarm output.
class RecordingAlarmPlayer final : public AlarmPlayer
{
public:
    // Each call appends the path, with " (loop)" added for looping play, so tests can compare
    // whole strings; isPlaying follows the last play or stop.
    void play(const QString &path, bool loop) override
    {
        played << (path + (loop ? QStringLiteral(" (loop)") : QString()));
        m_playing = true;
    }
    void stop() override
    {
        ++stops;
        m_playing = false;
    }
    bool isPlaying() const override { return m_playing; }

    QStringList played;
    int stops = 0;

private:
    bool m_playing = false;
};

// The dialog over a fresh home, with pre-answered message boxes, a clock fixed at
// 14 February 2001 and English (United States) formats.
class GeneralSettingsFixture : public HomeTest
{
protected:
    // Detection and import see this home only, never the developer's own.
    FakeDesktop desktop{home.path() + QStringLiteral("/desktop")};
    std::unique_ptr<SettingsStore> settings = home.settings();
    RecordingPrompter prompter;
    MailboxStore store{*settings, prompter};
    MailboxList list;
    // Members are initialised in declaration order. settings has to exist before readOptions runs
    // here, and every member the dialog refers to has to exist before the dialog is built.
    GeneralOptions options = readOptions();
    RecordingAlarmPlayer alarm;
    FixedClock clock{QDateTime(QDate(2001, 2, 14), QTime(9, 30))};
    RegionalFormats formats{QLocale(QLocale::English, QLocale::UnitedStates)};
    RuleTable header{RuleTableKind::Header};
    int ruleSaves = 0;
    QStringList opened;
    bool openWorks = true;
    QStringList launched;
    // The three callbacks count rule-table saves, record log files asked to open and return
    // openWorks, and record mailers asked to launch.
    GeneralSettingsDialog dialog{GeneralSettingsDialog::Parts{
        options, list, store, *settings, prompter, alarm, formats, clock, home.path(), {}, &header,
        [this] { ++ruleSaves; },
        [this](const QString &path) {
            opened << path;
            return openWorks;
        },
        [this](const QString &mailer) { launched << mailer; }}};
    MailboxesPage *page = dialog.mailboxesPage();

    GeneralOptions readOptions() const
    {
        GeneralOptions o;
        ReadGeneralSettings(o, *settings);
        readLogNameChoice(o, *settings);
        return o;
    }
};

} // namespace tarnwell::test
