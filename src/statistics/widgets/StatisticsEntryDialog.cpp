/*
 * Asks which activity log to read and then opens the chart window for it. Each non-spontaneous
 * show reloads the path from the general settings and centres the dialog. OK reads the log into a
 * local ActivityChartWindow, fills and plots it, and shows it, either through the injected shower
 * or modally. The shared busy flag stays set from the start of the reading until the chart window
 * closes, so another OK or command in that time does nothing.
 */
#include "StatisticsEntryDialog.h"

#include "ActivityChartWindow.h"

#include "accounts/GeneralOptionFields.h"
#include "accounts/GeneralOptions.h"
#include "platform/UserPrompter.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tarnwell {

StatisticsEntryDialog::StatisticsEntryDialog(SettingsStore &settings, UserPrompter &prompter,
                                             const RegionalFormats &formats, bool &busy, QWidget *parent,
                                             ChartShower showChart)
    : QDialog(parent),
      m_settings(settings),
      m_prompter(prompter),
      m_formats(formats),
      m_busy(busy),
      m_showChart(std::move(showChart))
{
    setObjectName(QStringLiteral("StatisticsEntryDialog"));
    setWindowTitle(tr("Activity Log Statistics for Tarnwell"));

    auto *picture = new QLabel;
    picture->setPixmap(QIcon(QStringLiteral(":/images/stats")).pixmap(32, 32));
    auto *title = new QLabel(tr("Tarnwell Activity Statistics"));
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    auto *heading = new QHBoxLayout;
    heading->addWidget(picture);
    heading->addWidget(title, 1);

    auto *label = new QLabel(tr("Open existing activity log:"));
    m_path = new QLineEdit;
    m_path->setObjectName(QStringLiteral("edPath"));
    m_path->setMinimumWidth(320);
    label->setBuddy(m_path);
    m_browse = new QPushButton(QStringLiteral("..."));
    m_browse->setObjectName(QStringLiteral("btBrowse"));
    m_browse->setToolTip(tr(kBrowseTitle));
    // The button's only text is "...", so screen readers get the tooltip as its name instead.
    m_browse->setAccessibleName(m_browse->toolTip());
    // Without auto default, Enter in the path field still triggers OK and not Browse.
    m_browse->setAutoDefault(false);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);

    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("pbReading"));
    m_progress->setTextVisible(false);
    // Keeps its room while hidden, so the dialog does not jump.
    QSizePolicy keep = m_progress->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_progress->setSizePolicy(keep);
    m_progress->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("OK"));
    m_ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // OK runs btOKClick instead of closing at once, so the log is read and charted before the
    // dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &StatisticsEntryDialog::btOKClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, &StatisticsEntryDialog::btBrowseClick);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addSpacing(8);
    layout->addWidget(label);
    layout->addLayout(pathRow);
    layout->addWidget(m_progress);
    layout->addWidget(buttons);
    // The dialog takes exactly the size of its contents and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void StatisticsEntryDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows caused by the window system, such as restoring from minimized, keep the typed path and
    // the position; only shows requested by the program reload them.
    if (event->spontaneous())
        return;
    GeneralOptions options;
    ReadGeneralSettings(options, m_settings);
    m_path->setText(options.logFile);
    // Centres on the available area of the dialog's screen; with no screen the position is left as
    // it is.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void StatisticsEntryDialog::btBrowseClick()
{
    const QString chosen =
        m_prompter.openFileName(tr(kBrowseTitle), QFileInfo(m_path->text()).absolutePath(),
                                tr("Activity log files (*.txt);;All files (*)"));
    // A cancelled file dialog returns an empty string, and then the current path is kept.
    if (!chosen.isEmpty())
        m_path->setText(chosen);
}

void StatisticsEntryDialog::btOKClick()
{
    // Reached when a reading is already under way through the same flag; this OK then only closes
    // the dialog.
    if (m_busy) {
        accept();
        return;
    }
    // Set before the reading starts, so StatisticsCommand::open refuses for as long as the chart
    // is being read or shown.
    m_busy = true;
    {
        // The block scopes the chart window, so it is destroyed before busy is cleared.
        ActivityChartWindow chart(m_formats, m_prompter, QDateTime::currentDateTime(), parentWidget());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool read = chart.readInLogFile(m_path->text(), m_progress);
        if (read) {
            chart.fillInGrids();
            chart.PlotReadings();
            chart.RecomputePie();
        }
        // The wait cursor is restored before the chart appears, and also when the reading failed.
        // In that case nothing is plotted or shown, and the dialog still closes below.
        QApplication::restoreOverrideCursor();
        if (read) {
            // Hidden, not closed, so only the chart window is visible while it runs modally.
            hide();
            if (m_showChart)
                m_showChart(chart);
            else
                chart.exec();
        }
    }
    m_busy = false;
    accept();
}

} // namespace tarnwell
