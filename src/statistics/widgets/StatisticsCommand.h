#pragma once

#include "StatisticsEntryDialog.h"

#include "platform/RegionalFormats.h"

namespace tarnwell {

// "S&tats", the tray's "Statistics" and "View &Statistics": the entry dialog, unless
// statistics are being read or shown already.
class StatisticsCommand
{
public:
    StatisticsCommand(SettingsStore &settings, UserPrompter &prompter,
                      const RegionalFormats &formats = RegionalFormats());

    // False when statistics are busy and nothing was opened.
    bool open(QWidget *parent);
    bool isBusy() const { return m_busy; }

    // For tests: how the chart window is shown.
    void setChartShower(StatisticsEntryDialog::ChartShower shower) { m_showChart = std::move(shower); }

private:
    SettingsStore &m_settings;
    UserPrompter &m_prompter;
    RegionalFormats m_formats;
    bool m_busy = false;
    StatisticsEntryDialog::ChartShower m_showChart;
};

} // namespace tarnwell
