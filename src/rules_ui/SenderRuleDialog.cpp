/*
 * Builds the dialog for one sender rule and moves values between its controls and a SenderRule.
 * preset fills the controls from a rule and current reads them back. accept checks the rule read
 * from the controls. If the check passes, it stores the checked copy for values(); otherwise it
 * shows the error and keeps the dialog open. The condition decides whether the text box is shown,
 * and this is reapplied on every condition change, preset and show. The country button opens a
 * picker, writes the chosen suffix into the rule being edited and presets the dialog from it.
 */
#include "SenderRuleDialog.h"

#include "CountrySuffixDialog.h"
#include "DialogParts.h"

#include "platform/UserPrompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwell {

SenderRuleDialog::SenderRuleDialog(UserPrompter &prompter, QWidget *parent) : QDialog(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("TfrmFrom"));
    setWindowTitle(tr("Sender characteristics"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel(tr("The Sender characteristics")));
    layout->addWidget(noteLabel(tr(
        "If the sender matches the distinguishing characteristics below it will be marked for deletion.")));
    auto *fieldLabel = new QLabel(tr("The sender's e-mail/domain address (as viewed on the main screen):"));
    layout->addWidget(fieldLabel);
    auto *row = new QHBoxLayout;
    // The field and condition lists are indexed like SenderRule's field and condition numbers,
    // which preset and current read and write directly as combo indexes.
    m_field = choiceList(SenderRule::fieldTexts());
    fieldLabel->setBuddy(m_field);
    m_condition = choiceList(conditionListTexts(ConditionList::Sender));
    m_condition->setAccessibleName(tr("Condition"));
    m_condition->setMaxVisibleItems(10);
    // An editable list of suggested texts; currentText gives whatever was typed or picked.
    m_text = suggestionBox(SenderRule::suggestions());
    m_text->setMinimumWidth(180);
    m_text->setAccessibleName(tr("Text to match"));
    row->addWidget(m_field);
    row->addWidget(m_condition);
    row->addWidget(m_text, 1);
    layout->addLayout(row);

    auto *hints = new QGridLayout;
    QFont bold = font();
    bold.setBold(true);
    auto *hint = new QLabel(tr("Hint:"));
    hint->setFont(bold);
    hints->addWidget(hint, 0, 0);
    hints->addWidget(new QLabel(tr("An e-mail address includes the domain.")), 0, 1);
    hints->addWidget(new QLabel(tr("The domain is after the @ symbol.")), 1, 1);
    hints->addWidget(new QLabel(tr("All numbers looks like: 40417720@example.net")), 2, 1);
    hints->addWidget(new QLabel(tr("Half numbers looks like: kx5593w2@example.com")), 3, 1);
    hints->setColumnStretch(1, 1);
    layout->addLayout(hints);

    m_mark = new MarkChoice(tr("&check mark"), tr("&question mark"), true,
                            tr("Mark message with :"));
    layout->addWidget(m_mark);
    auto *countryRow = new QHBoxLayout;
    m_country = new QPushButton(tr("Block out a country"));
    m_countryName = new QLabel;
    countryRow->addWidget(m_country);
    countryRow->addWidget(m_countryName, 1);
    layout->addLayout(countryRow);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &SenderRuleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Changing the condition hides or shows the text box at once.
    connect(m_condition, &QComboBox::currentIndexChanged, this, &SenderRuleDialog::applyVisibility);
    connect(m_country, &QPushButton::clicked, this, &SenderRuleDialog::blockCountry);
    // Starting from a default rule gives the controls, and the text box's visibility, matching
    // values before any caller presets a real rule.
    preset(SenderRule());
}

void SenderRuleDialog::preset(const SenderRule &rule)
{
    m_field->setCurrentIndex(rule.field);
    m_condition->setCurrentIndex(rule.condition);
    m_text->setEditText(rule.text);
    m_mark->setDeletes(rule.deletes);
    applyVisibility();
}

void SenderRuleDialog::setInserting(bool inserting)
{
    m_country->setVisible(inserting);
}

void SenderRuleDialog::applyVisibility()
{
    // conditionTakesText is given the condition index, and conditions that need no text hide the
    // box.
    m_text->setVisible(conditionTakesText(m_condition->currentIndex()));
}

void SenderRuleDialog::showEvent(QShowEvent *event)
{
    // Reapplied before showing so the box matches the condition the caller preset. Focus then goes
    // to the condition list.
    applyVisibility();
    QDialog::showEvent(event);
    m_condition->setFocus();
}

void SenderRuleDialog::blockCountry()
{
    CountrySuffixDialog picker(this);
    if (picker.exec() != QDialog::Accepted)
        return;
    // The rule is rebuilt from the controls first so the edits made so far are kept. blockCountry
    // then changes it with the suffix, and preset writes it back. The country name goes only into
    // the label, not into the rule.
    SenderRule rule = current();
    rule.blockCountry(picker.chosen().suffix);
    preset(rule);
    m_countryName->setText(picker.chosen().country);
}

SenderRule SenderRuleDialog::current() const
{
    SenderRule rule;
    rule.field = m_field->currentIndex();
    rule.condition = m_condition->currentIndex();
    rule.text = m_text->currentText();
    rule.deletes = m_mark->deletes();
    return rule;
}

void SenderRuleDialog::accept()
{
    // checked() gives either values or an error message. On an error the dialog stays open with
    // the cursor in the text box, and values() keeps what it held before.
    const Checked<SenderRule> checked = current().checked();
    if (!checked.values) {
        m_prompter.error(checked.error);
        m_text->setFocus();
        return;
    }
    m_values = *checked.values;
    // The stored values are taken before this line, so clearing a hidden text box changes only the
    // control, not values().
    if (!m_text->isVisible())
        m_text->setEditText(QString());
    QDialog::accept();
}

} // namespace tarnwell
