/*
 * Builds the dialog for one subject rule: a condition list, a suggested-text box, a case tick box
 * and a mark choice. preset fills these from a SubjectRule and current reads them back. accept
 * keeps the dialog open with an error unless the rule read from the controls passes its check, and
 * then stores the checked copy for values(). The text box and the case box are shown only for
 * conditions that take text.
 */
#include "SubjectRuleDialog.h"

#include "DialogParts.h"

#include "platform/UserPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwell {

SubjectRuleDialog::SubjectRuleDialog(UserPrompter &prompter, QWidget *parent) : QDialog(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("TfrmSubject"));
    setWindowTitle(tr("Subject line options"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel(tr("The Subject line characteristics")));
    layout->addWidget(noteLabel(tr("If text in the subject line follows any of these patterns it will be "
                                               "marked for deletion since it looks like a potential spam.")));
    auto *subjectLabel = new QLabel(tr("The subject line:"));
    layout->addWidget(subjectLabel);
    auto *row = new QHBoxLayout;
    // The condition list's indexes are the rule's condition numbers, used directly by preset and
    // current.
    m_condition = choiceList(conditionListTexts(ConditionList::Subject));
    subjectLabel->setBuddy(m_condition);
    m_text = suggestionBox(SubjectRule::suggestions());
    m_text->setAccessibleName(tr("Text to match"));
    m_text->setMinimumWidth(200);
    row->addWidget(m_condition);
    row->addWidget(m_text, 1);
    layout->addLayout(row);
    m_case = new QCheckBox(tr("&Check if case matters (upper/lower)"));
    layout->addWidget(m_case);
    m_mark = new MarkChoice(tr("check &mark"), tr("&question mark"), true,
                            tr("Mark message with :"));
    layout->addWidget(m_mark);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &SubjectRuleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_condition, &QComboBox::currentIndexChanged, this, &SubjectRuleDialog::applyVisibility);
    // A default rule gives the controls matching starting values and visibility before the caller
    // presets one.
    preset(SubjectRule());
}

void SubjectRuleDialog::preset(const SubjectRule &rule)
{
    m_condition->setCurrentIndex(rule.condition);
    m_text->setEditText(rule.text);
    m_case->setChecked(rule.caseMatters);
    m_mark->setDeletes(rule.deletes);
    applyVisibility();
}

void SubjectRuleDialog::applyVisibility()
{
    const bool takesText = conditionTakesText(m_condition->currentIndex());
    m_text->setVisible(takesText);
    // The case choice only applies to text, so both are hidden together.
    m_case->setVisible(takesText);
}

void SubjectRuleDialog::showEvent(QShowEvent *event)
{
    applyVisibility();
    QDialog::showEvent(event);
    // Visibility is reapplied before showing so it matches the preset condition. Typing then
    // starts in the text box.
    m_text->setFocus();
}

SubjectRule SubjectRuleDialog::current() const
{
    SubjectRule rule;
    rule.condition = m_condition->currentIndex();
    rule.text = m_text->currentText();
    // caseMatters is read even while the box is hidden, so it keeps whatever was preset.
    rule.caseMatters = m_case->isChecked();
    rule.deletes = m_mark->deletes();
    return rule;
}

void SubjectRuleDialog::accept()
{
    // On a failed check the error is shown, the cursor goes to the text box, and values() keeps
    // what it held before.
    const Checked<SubjectRule> checked = current().checked();
    if (!checked.values) {
        m_prompter.error(checked.error);
        m_text->setFocus();
        return;
    }
    m_values = *checked.values;
    QDialog::accept();
}

} // namespace tarnwell
