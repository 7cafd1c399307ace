/*
 * Opens the statistics entry dialog modally, lending it m_busy by reference, and refuses with
 * false while a reading or chart started from it is still running.
 */
#include "StatisticsCommand.h"

namespace tarnwell {

StatisticsCommand::StatisticsCommand(SettingsStore &settings, UserPrompter &prompter, const RegionalFormats &formats)
    : m_settings(settings), m_prompter(prompter), m_formats(formats)
{}

bool StatisticsCommand::open(QWidget *parent)
{
    if (m_busy)
        return false;
    StatisticsEntryDialog dialog(m_settings, m_prompter, m_formats, m_busy, parent, m_showChart);
    dialog.exec();
    return true;
}

} // namespace tarnwell
