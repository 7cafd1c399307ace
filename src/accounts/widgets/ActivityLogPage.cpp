/*
 * The "Activity Log" options page. The constructor builds the log path row with its browse button,
 * the three naming choices, the view, clear and statistics buttons, the deleted-spam counter with
 * its reset button, and the days to keep deleted copies. showOptions copies a GeneralOptions into
 * the widgets and storeInto copies them back. The click handlers act at once on the log file or on
 * the counter box, through the UserPrompter and the openFile callback. The edits they make to the
 * boxes reach the options only when storeInto runs.
 */
#include "ActivityLogPage.h"

#include "BrowseButton.h"
#include "platform/widgets/HelpContext.h"

#include "accounts/GeneralOptions.h"
#include "platform/UserPrompter.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tarnwell {

namespace {
// Makes a push button with an object name and a help context. The object name is the one its
// header accessor is called by.
QPushButton *button(const char *name, const QString &caption, int help)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    setHelpContext(b, help);
    return b;
}

// Unlike button(), radio buttons get no help context.
QRadioButton *radio(const char *name, const QString &caption)
{
    auto *r = new QRadioButton(caption);
    r->setObjectName(QLatin1String(name));
    return r;
}
} // namespace

// openFile may be empty; btViewClick treats that the same as a failed open.
ActivityLogPage::ActivityLogPage(UserPrompter &prompter, std::function<bool(const QString &)> openFile, QWidget *parent)
    : QWidget(parent), m_prompter(prompter), m_openFile(std::move(openFile))
{
    auto *layout = new QVBoxLayout(this);
    auto *pathLabel = new QLabel(tr("Store results in activity log file:"));
    layout->addWidget(pathLabel);
    auto *pathRow = new QHBoxLayout;
    m_path = new QLineEdit;
    pathLabel->setBuddy(m_path);
    m_path->setObjectName(QStringLiteral("Edit1"));
    setHelpContext(m_path, 2020);
    pathRow->addWidget(m_path);
    auto *browse = makeBrowseButton(tr("Browse for log file"));
    connect(browse, &QPushButton::clicked, this, &ActivityLogPage::browseLogClick);
    pathRow->addWidget(browse);
    layout->addLayout(pathRow);

    m_asIs = radio("rbAsIs", tr("&Use the name of the log file AS IS (no changes)?"));
    m_month = radio("rbMonth", tr("Automatically pick a new name every &month? (i.e. Jan98.txt, Feb98.txt, ...)"));
    m_quarter = radio("rbQuarter", tr("Automatically pick a new name every &quarter? (Q1_98.txt, Q2_98.txt, ...)"));
    layout->addWidget(m_asIs);
    layout->addWidget(m_month);
    layout->addWidget(m_quarter);

    auto *buttons = new QHBoxLayout;
    // All three log buttons share help context 2021.
    m_view = button("btView", tr("&View log file"), 2021);
    m_clear = button("btClear", tr("&Clear log file"), 2021);
    m_stats = button("btStats", tr("View &Statistics"), 2021);
    buttons->addWidget(m_view);
    buttons->addWidget(m_clear);
    buttons->addWidget(m_stats);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Only View and Clear are connected here; btStats is reachable through its accessor alone.
    connect(m_view, &QPushButton::clicked, this, &ActivityLogPage::btViewClick);
    connect(m_clear, &QPushButton::clicked, this, &ActivityLogPage::btClearClick);

    auto *counter = new QHBoxLayout;
    m_count = new QLineEdit;
    m_count->setObjectName(QStringLiteral("edCount"));
    m_count->setAlignment(Qt::AlignRight);
    // Wide enough for ten digits, plus 12 pixels for the frame and padding.
    m_count->setMaximumWidth(m_count->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    counter->addWidget(m_count);
    auto *countLabel = new QLabel(tr("Spams have been deleted up till now"));
    countLabel->setBuddy(m_count);
    counter->addWidget(countLabel);
    counter->addStretch();
    m_reset = button("btReset", tr("&Reset counter"), 2023);
    connect(m_reset, &QPushButton::clicked, this, &ActivityLogPage::btResetClick);
    counter->addWidget(m_reset);
    layout->addLayout(counter);

    auto *keep = new QHBoxLayout;
    auto *keepLabel = new QLabel(tr("Keep a copy of deleted messages for"));
    keep->addWidget(keepLabel);
    m_keepDays = new QSpinBox;
    keepLabel->setBuddy(m_keepDays);
    m_keepDays->setObjectName(QStringLiteral("nKeepDeleted"));
    m_keepDays->setRange(0, GeneralOptions::kMaxKeepDeletedDays);
    // The special text replaces "0" when the box is at its minimum of 0.
    m_keepDays->setSpecialValueText(tr("0 (keep none)"));
    m_keepDays->setToolTip(tr("Copies are kept in the recycle bin (Settings & Stats, Recycle bin) and "
                                          "removed when they are older; 0 keeps none"));
    keep->addWidget(m_keepDays);
    keep->addWidget(new QLabel(tr("days")));
    keep->addStretch();
    layout->addLayout(keep);
    layout->addStretch();
}

void ActivityLogPage::showOptions(const GeneralOptions &options)
{
    m_path->setText(options.logFile);
    m_count->setText(options.count);
    m_keepDays->setValue(options.keepDeletedDays);
    // There is no default branch, so a logName outside the three cases leaves whichever radio was
    // checked before.
    switch (options.logName) {
    case LogNameChoice::AsIs:
        m_asIs->setChecked(true);
        break;
    case LogNameChoice::Month:
        m_month->setChecked(true);
        break;
    case LogNameChoice::Quarter:
        m_quarter->setChecked(true);
        break;
    }
}

void ActivityLogPage::storeInto(GeneralOptions &options) const
{
    options.logFile = m_path->text();
    options.count = m_count->text();
    options.keepDeletedDays = m_keepDays->value();
    // Month and Quarter are tested first. When neither is checked, including when no radio is
    // checked at all, AsIs is stored.
    options.logName = m_month->isChecked()     ? LogNameChoice::Month
                      : m_quarter->isChecked() ? LogNameChoice::Quarter
                                               : LogNameChoice::AsIs;
}

void ActivityLogPage::btViewClick()
{
    // An empty callback short-circuits to the same error box as an opener that returned false.
    if (!m_openFile || !m_openFile(m_path->text()))
        m_prompter.error(tr(kCannotOpen));
}

void ActivityLogPage::btClearClick()
{
    // Clearing takes effect at once, not on storeInto. When nothing exists at the path, nothing
    // happens and no message is shown.
    if (!m_prompter.confirm(tr(kReallyClear)))
        return;
    const QString path = m_path->text();
    if (QFile::exists(path))
        QFile::remove(path);
}

void ActivityLogPage::btResetClick()
{
    // Only the box changes here; the stored count becomes "0" when storeInto runs.
    if (m_prompter.confirm(tr(kReallyReset)))
        m_count->setText(QStringLiteral("0"));
}

void ActivityLogPage::browseLogClick()
{
    // A save dialog, so a log file that does not exist yet can be named. A name without an
    // extension gets ".txt", and a cancelled dialog returns empty and leaves the path as it was.
    const QString chosen = browseForFile(m_prompter, BrowseKind::Save, m_path->text(),
                                         QStringLiteral("Text files (*.txt);;All files (*.*)"), QStringLiteral("txt"));
    if (!chosen.isEmpty())
        m_path->setText(chosen);
}

} // namespace tarnwell
