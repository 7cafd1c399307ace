/*
 * The "Automatic" options page: a radio pair picks manual or automatic checking, and each choice
 * shows its own panel. The automatic panel holds the interval, automatic deletion with its brake,
 * and the alarm sound with a test button. showOptions fills the widgets and then calls
 * updatePanels; storeInto reads them back, passing the minutes through clampMinutes. The toggled
 * signals of rbManual and cbKill keep the panels in step while the user clicks. The Test button's
 * own caption records whether a looping test sound is playing, and sbTestClick and endTest read it
 * to decide what to do.
 */
#include "AutomaticPage.h"

#include "BrowseButton.h"
#include "platform/widgets/HelpContext.h"

#include "accounts/GeneralOptions.h"
#include "platform/AlarmPlayer.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tarnwell {

namespace {
// Marked under the class's translation context, so tr(kTest) inside AutomaticPage translates them.
// The caption comparisons below depend on both sides going through the same tr.
const char *const kTest = QT_TRANSLATE_NOOP("tarnwell::AutomaticPage", "Test");
const char *const kStop = QT_TRANSLATE_NOOP("tarnwell::AutomaticPage", "Stop");

// A help value of 0 means the box gets no help context.
QCheckBox *checkBox(const char *name, const QString &caption, int help = 0)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(name));
    if (help)
        setHelpContext(box, help);
    return box;
}

QSpinBox *numberField(const char *name, int minimum, int maximum)
{
    auto *field = new QSpinBox;
    field->setObjectName(QLatin1String(name));
    field->setRange(minimum, maximum);
    return field;
}

// Word-wrapped so long notes break to the page width instead of widening it.
QLabel *note(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}
} // namespace

AutomaticPage::AutomaticPage(AlarmPlayer &alarm, UserPrompter &prompter, QWidget *parent)
    : QWidget(parent), m_alarm(alarm), m_prompter(prompter)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note(tr("Tarnwell can run unattended and may delete e-mail without confirmation.")));

    m_manual = new QRadioButton(tr("Check e-mail manually (preferred setting)"));
    m_manual->setObjectName(QStringLiteral("rbManual"));
    setHelpContext(m_manual, 2050);
    m_auto = new QRadioButton(tr("Check e-mail unattended or automatically"));
    m_auto->setObjectName(QStringLiteral("rbAuto"));
    setHelpContext(m_auto, 2042);
    layout->addWidget(m_manual);
    layout->addWidget(m_auto);

    m_manualPanel = new QWidget;
    m_manualPanel->setObjectName(QStringLiteral("manualPanel"));
    auto *manual = new QVBoxLayout(m_manualPanel);
    manual->addWidget(note(tr("These options only apply if checking e-mail manually.  They do not apply "
                                          "when e-mail is checked automatically.")));
    m_confirmation = checkBox("cbConfirmation", tr("When deleting messages interactively, ask for confirmation"), 2060);
    m_launch = checkBox("cbLaunch", tr("After deleting spam, launch e-mail program if there is e-mail to read"), 2070);
    m_exit = checkBox("cbExit", tr("If no mail is on the server, exit after checking e-mail"), 2080);
    manual->addWidget(m_confirmation);
    manual->addWidget(m_launch);
    manual->addWidget(m_exit);
    manual->addStretch();
    layout->addWidget(m_manualPanel);

    m_automaticPanel = new QWidget;
    m_automaticPanel->setObjectName(QStringLiteral("automaticPanel"));
    auto *automatic = new QVBoxLayout(m_automaticPanel);
    auto *every = new QHBoxLayout;
    auto *everyLabel = new QLabel(tr("Check for mail every "));
    every->addWidget(everyLabel);
    m_minutes = new QSpinBox;
    everyLabel->setBuddy(m_minutes);
    m_minutes->setAccessibleDescription(tr("minutes"));
    m_minutes->setObjectName(QStringLiteral("nMinutes"));
    // Wrapping makes a step past the maximum come back to the minimum. Acceleration speeds up the
    // steps while an arrow is held.
    m_minutes->setRange(GeneralOptions::kMinMinutes, GeneralOptions::kMaxMinutes);
    m_minutes->setSingleStep(1);
    m_minutes->setWrapping(true);
    m_minutes->setAccelerated(true);
    setHelpContext(m_minutes, 2040);
    every->addWidget(m_minutes);
    every->addWidget(new QLabel(tr("minutes")));
    every->addStretch();
    automatic->addLayout(every);
    m_kill = checkBox("cbKill", tr("Delete spam automatically from all mailboxes - no confirmation?"));
    automatic->addWidget(m_kill);

    m_brakePanel = new QWidget;
    m_brakePanel->setObjectName(QStringLiteral("brakePanel"));
    auto *brake = new QVBoxLayout(m_brakePanel);
    // Indented 20 pixels so the brake reads as part of the cbKill choice above it.
    brake->setContentsMargins(20, 0, 0, 0);
    // Example: percent 50, minimum 10. A mailbox of 12 messages with 7 marked is 58 %, which is
    // over 50, and it holds at least 10, so nothing is deleted. At 100 % no share can be over the
    // limit, hence "never stops".
    m_safetyPercent = numberField("nSafetyPercent", 0, 100);
    m_safetyPercent->setSuffix(QStringLiteral(" %"));
    m_safetyMinimum = numberField("nSafetyMinimum", 1, GeneralOptions::kMaxSafetyMinimum);
    // The sentence around the two fields is split over labels; each field says its part.
    m_safetyPercent->setAccessibleName(tr("Most of a mailbox that may be deleted unattended, in per cent"));
    m_safetyMinimum->setAccessibleName(tr("Fewest messages a mailbox holds for that limit to apply"));
    auto *share = new QHBoxLayout;
    share->addWidget(new QLabel(tr("But delete nothing from a mailbox where more than")));
    share->addWidget(m_safetyPercent);
    share->addWidget(new QLabel(tr("of the messages are marked,")));
    share->addStretch();
    auto *size = new QHBoxLayout;
    size->addWidget(new QLabel(tr("if it holds at least")));
    size->addWidget(m_safetyMinimum);
    size->addWidget(new QLabel(tr("messages: show them and sound the alarm instead (100 % never stops)")));
    size->addStretch();
    brake->addLayout(share);
    brake->addLayout(size);
    automatic->addWidget(m_brakePanel);

    m_soundPanel = new QWidget;
    m_soundPanel->setObjectName(QStringLiteral("soundPanel"));
    auto *sound = new QVBoxLayout(m_soundPanel);
    // No margins, so the sound rows line up with the rest of the automatic panel.
    sound->setContentsMargins(0, 0, 0, 0);
    m_alarmBox = checkBox("cbAlarm", tr("&Play this sound file if there is e-mail on the server"), 2301);
    m_repeat = checkBox("cbRepeat", tr("Repeat the alarm until keypress or mouse click?"), 2302);
    sound->addWidget(m_alarmBox);
    sound->addWidget(m_repeat);
    auto *file = new QHBoxLayout;
    m_alarmFile = new QLineEdit;
    m_alarmFile->setObjectName(QStringLiteral("edAlarm"));
    m_alarmFile->setAccessibleName(tr("Sound file"));
    setHelpContext(m_alarmFile, 2303);
    file->addWidget(m_alarmFile);
    auto *browse = makeBrowseButton(tr("Browse for sound file"));
    connect(browse, &QPushButton::clicked, this, &AutomaticPage::browseAlarmClick);
    file->addWidget(browse);
    m_test = new QPushButton(tr(kTest));
    m_test->setObjectName(QStringLiteral("sbTest"));
    connect(m_test, &QPushButton::clicked, this, &AutomaticPage::sbTestClick);
    file->addWidget(m_test);
    sound->addLayout(file);
    automatic->addWidget(m_soundPanel);
    automatic->addStretch();
    layout->addWidget(m_automaticPanel);
    layout->addStretch();

    // The two radios share a parent and are exclusive, so m_manual toggles whenever either one
    // changes. One connection covers both.
    connect(m_manual, &QRadioButton::toggled, this, &AutomaticPage::updatePanels);
    connect(m_kill, &QCheckBox::toggled, this, &AutomaticPage::updatePanels);
}

void AutomaticPage::showOptions(const GeneralOptions &options)
{
    // Checking m_auto unchecks m_manual by exclusivity; the second call keeps the pair consistent
    // whichever value was loaded.
    m_auto->setChecked(options.automatic);
    m_manual->setChecked(!options.automatic);
    m_confirmation->setChecked(options.ask);
    m_launch->setChecked(options.launch);
    m_exit->setChecked(options.exit);
    m_minutes->setValue(options.minutes);
    m_kill->setChecked(options.kill);
    m_safetyPercent->setValue(options.safetyPercent);
    m_safetyMinimum->setValue(options.safetyMinimum);
    m_alarmBox->setChecked(options.alarm);
    m_repeat->setChecked(options.repeat);
    m_alarmFile->setText(options.alarmFile);
    // Called directly because setChecked emits toggled only on a change. When the loaded values
    // match the current state, no signal fires and the panels would stay as they were.
    updatePanels();
}

void AutomaticPage::storeInto(GeneralOptions &options) const
{
    // Read from m_manual alone, so a state with neither radio checked is stored as automatic.
    options.automatic = !m_manual->isChecked();
    options.ask = m_confirmation->isChecked();
    options.launch = m_launch->isChecked();
    options.exit = m_exit->isChecked();
    options.minutes = GeneralOptions::clampMinutes(m_minutes->value());
    options.kill = m_kill->isChecked();
    options.safetyPercent = m_safetyPercent->value();
    options.safetyMinimum = m_safetyMinimum->value();
    options.alarm = m_alarmBox->isChecked();
    options.repeat = m_repeat->isChecked();
    options.alarmFile = m_alarmFile->text();
}

void AutomaticPage::updatePanels()
{
    // The manual and automatic panels are always opposites. The brake is disabled rather than
    // hidden without cbKill, and its values are stored either way.
    m_manualPanel->setVisible(m_manual->isChecked());
    m_automaticPanel->setVisible(!m_manual->isChecked());
    m_soundPanel->setVisible(!m_kill->isChecked());
    m_brakePanel->setEnabled(m_kill->isChecked());
}

void AutomaticPage::sbTestClick()
{
    const QString path = m_alarmFile->text();
    // isFile is false for an empty path, a folder or a missing file. In those cases only the
    // caption changes and no sound is played or stopped.
    const bool exists = QFileInfo(path).isFile();
    // The caption is the state. With cbRepeat unticked, the caption stays "Test", since a single
    // play ends by itself. With it ticked, the caption turns to "Stop" even when the file is
    // missing.
    if (m_test->text() == tr(kTest)) {
        if (m_repeat->isChecked())
            m_test->setText(tr(kStop));
        if (exists)
            m_alarm.play(path, m_repeat->isChecked());
    } else {
        // The caption returns to "Test" before stopping, whether or not the sound is stopped.
        m_test->setText(tr(kTest));
        if (exists)
            m_alarm.stop();
    }
}

void AutomaticPage::endTest()
{
    // A "Test" caption means no looping test sound is running, so there is nothing to stop.
    if (m_test->text() == tr(kTest))
        return;
    m_test->setText(tr(kTest));
    // Unlike sbTestClick, this stops the player without checking the file.
    m_alarm.stop();
}

void AutomaticPage::browseAlarmClick()
{
    // An open dialog. The chosen name is taken as it is, and a cancelled dialog leaves the path
    // unchanged.
    const QString chosen = browseForFile(m_prompter, BrowseKind::Open, m_alarmFile->text(),
                                         QStringLiteral("Sound files (*.wav);;All files (*.*)"), QStringLiteral("wav"));
    if (!chosen.isEmpty())
        m_alarmFile->setText(chosen);
}

} // namespace tarnwell
