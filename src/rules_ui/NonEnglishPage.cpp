/*
 * Builds the Non-English page, which edits a SpamOptions held by reference. Each control's signal
 * writes its value straight into those options: the checkbox sets asciiOn and shows or hides the
 * panel below it, and the mark choice sets asciiDeletes. The counter panel carries the page's
 * sensitivity button, and that button opens a dialog whose accepted range is stored in asciiRange.
 * showOptions runs last in the constructor, after the connections, so the controls start from the
 * stored options.
 */
#include "NonEnglishPage.h"

#include "CounterPanel.h"
#include "DialogParts.h"
#include "SensitivityDialog.h"

#include "classify/rules/SpamOptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarnwell {

NonEnglishPage::NonEnglishPage(SpamOptions &options, const QString &optionsPath, UserPrompter &prompter,
                               QWidget *parent)
    : QWidget(parent), m_options(options), m_optionsPath(optionsPath)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(noteLabel(tr(
        "Typically messages which include a majority of non-English language characters in the subject or sender "
        "fields will be spam.  Tarnwell can identify these messages as spam.")));
    layout->addWidget(noteLabel(tr("These messages include the Asian character sets.  Example: ")
                                + QStringLiteral("\u4e2d\u6587\u5e7f\u544a \u30b9\u30d1\u30e0 \uad11\uace0")));
    m_ascii = new QCheckBox(tr("Check for non-English characters within the subject and sender fields?"));
    m_ascii->setObjectName(QStringLiteral("cbAscii"));
    layout->addWidget(m_ascii);

    m_panel = new QWidget;
    auto *panel = new QVBoxLayout(m_panel);
    panel->addWidget(new QLabel(tr("If NON-ENGLISH characters are found, mark the message with:")));
    m_mark = new MarkChoice(tr("&check mark"), tr("&question mark"), true);
    m_mark->checkButton()->setObjectName(QStringLiteral("rbAsciiCheck"));
    m_mark->questionButton()->setObjectName(QStringLiteral("rbAsciiQuestion"));
    panel->addWidget(m_mark);
    // The counter is built on options.asciiCount, and the sensitivity button joins the counter
    // panel's own buttons.
    m_counter = new CounterPanel(m_options.asciiCount, QStringLiteral("messages with non-English characters detected"),
                                 QStringLiteral("Really clear out Non-English count?"), prompter);
    m_sensitivity = new QPushButton(tr("Set sensitivity"));
    m_counter->addButton(m_sensitivity);
    panel->addWidget(m_counter);
    layout->addWidget(m_panel);
    layout->addStretch();

    connect(m_ascii, &QCheckBox::toggled, this, [this](bool on) {
        m_options.asciiOn = on;
        m_panel->setVisible(on);
    });
    connect(m_mark, &MarkChoice::changed, this, [this](bool deletes) { m_options.asciiDeletes = deletes; });
    connect(m_sensitivity, &QPushButton::clicked, this, &NonEnglishPage::setSensitivity);
    showOptions();
}

void NonEnglishPage::showOptions()
{
    // Values are read from a copy, so handlers fired by the setters below, which write into
    // m_options, cannot change the values still to be shown.
    const SpamOptions options = m_options;
    m_ascii->setChecked(options.asciiOn);
    // Set directly as well, because setChecked emits toggled only when the state actually changes.
    m_panel->setVisible(options.asciiOn);
    m_mark->setDeletes(options.asciiDeletes);
    m_counter->showCounter();
}

void NonEnglishPage::setSensitivity()
{
    SensitivityDialog dialog(m_optionsPath, window());
    // A cancelled dialog leaves asciiRange as it was.
    if (dialog.exec() == QDialog::Accepted)
        m_options.asciiRange = dialog.range();
}

} // namespace tarnwell
