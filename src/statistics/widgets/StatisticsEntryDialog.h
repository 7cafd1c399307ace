#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tarnwell {

class ActivityChartWindow;
class RegionalFormats;
class SettingsStore;
class UserPrompter;

// "Activity Log Statistics for Tarnwell": which log to read. OK reads it, with the
// progress bar moving, and shows the chart window; busy stays set meanwhile, and
// while it is set OK only closes the dialog.
class StatisticsEntryDialog : public QDialog
{
    Q_OBJECT
public:
    // How the chart window is shown (modally, unless a test looks at it instead).
    using ChartShower = std::function<void(ActivityChartWindow &)>;

    StatisticsEntryDialog(SettingsStore &settings, UserPrompter &prompter, const RegionalFormats &formats, bool &busy,
                          QWidget *parent = nullptr, ChartShower showChart = {});

    QLineEdit *edPath() const { return m_path; }
    QPushButton *btBrowse() const { return m_browse; }
    QPushButton *btOK() const { return m_ok; }
    QProgressBar *progressBar() const { return m_progress; }

    void btBrowseClick();
    void btOKClick();

    static constexpr const char *kBrowseTitle = QT_TR_NOOP("Location of Tarnwell activity log file");

protected:
    void showEvent(QShowEvent *event) override;

private:
    SettingsStore &m_settings;
    UserPrompter &m_prompter;
    const RegionalFormats &m_formats;
    bool &m_busy;
    ChartShower m_showChart;
    QLineEdit *m_path = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_ok = nullptr;
    QProgressBar *m_progress = nullptr;
};

} // namespace tarnwell
