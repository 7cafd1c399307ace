/*
 * Edits a HeaderRule of one of four kinds, chosen by radio buttons where index i of m_kinds stands
 * for HeaderRule::Kind(i). The kinds are header text (condition, text, case), sender against
 * Reply-to, a 'To' text missing for a mailbox, and sender equal to 'To'. preset loads a rule into
 * the controls, current() reads them back, and applyVisibility shows only the controls of the
 * chosen kind. OK checks current() and either reports the error and focuses the field concerned,
 * or stores the values and accepts. "Block out a country" picks a country and rewrites the rule
 * through blockCountry.
 */
#include "HeaderRuleDialog.h"

#include "CountrySuffixDialog.h"
#include "DialogParts.h"

#include "accounts/MailboxList.h"
#include "platform/UserPrompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarnwell {

HeaderRuleDialog::HeaderRuleDialog(UserPrompter &prompter, const MailboxList &mailboxes, QWidget *parent)
    : QDialog(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("TfrmHeader"));
    setWindowTitle(tr("Header characteristics"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel(tr("The E-mail header characteristics")));
    layout->addWidget(noteLabel(tr("If text in the e-mail header line follows any of these patterns it "
                                               "will be marked for deletion since it looks like a potential spam.")));

    auto *group = new QButtonGroup(this);
    for (const char *caption :
         {QT_TR_NOOP("Message Header"), QT_TR_NOOP("The Sender address does not match the 'Reply-to' address"),
          QT_TR_NOOP("The 'To' address does not contain:"),
          QT_TR_NOOP("The Sender address equals the 'To' address field")}) {
        auto *button = new QRadioButton(tr(caption));
        group->addButton(button);
        m_kinds.append(button);
        // clicked fires on user clicks, not on setChecked, so preset calls applyVisibility itself.
        connect(button, &QRadioButton::clicked, this, &HeaderRuleDialog::applyVisibility);
    }

    auto *grid = new QGridLayout;
    grid->addWidget(m_kinds[0], 0, 0, 1, 3);
    m_condition = choiceList(conditionListTexts(ConditionList::Header));
    m_text = suggestionBox(HeaderRule::suggestions());
    m_text->setMinimumWidth(220);
    m_condition->setAccessibleName(tr("Condition"));
    m_text->setAccessibleName(tr("Text to match"));
    grid->addWidget(m_condition, 1, 1);
    grid->addWidget(m_text, 1, 2);
    m_case = new QCheckBox(tr("&Check if case matters (upper/lower)"));
    grid->addWidget(m_case, 2, 1, 1, 2);
    m_countryName = new QLabel;
    grid->addWidget(m_countryName, 3, 1, 1, 2);
    grid->addWidget(m_kinds[1], 4, 0, 1, 3);
    grid->addWidget(m_kinds[2], 5, 0, 1, 3);
    m_to = new QLineEdit;
    m_to->setAccessibleName(m_kinds[2]->text());
    grid->addWidget(m_to, 6, 1, 1, 2);
    m_mailboxLabel = new QLabel(tr("For Mailbox:"));
    m_mailbox = new QComboBox;
    m_mailboxLabel->setBuddy(m_mailbox);
    // Only slots with a server are offered, each holding its slot number as data; e.g. servers in
    // slots 1 and 3 give two entries with data 1 and 3.
    for (int slot = 1; slot <= MailboxList::kSlots; ++slot) {
        const MailboxAccount &account = mailboxes.account(slot);
        if (!account.server.isEmpty())
            m_mailbox->addItem(tr("%1) %2 - server %3").arg(slot).arg(account.mailbox, account.server), slot);
    }
    m_mailbox->setCurrentIndex(m_mailbox->count() > 0 ? 0 : -1);
    grid->addWidget(m_mailboxLabel, 7, 1);
    grid->addWidget(m_mailbox, 7, 2);
    grid->addWidget(m_kinds[3], 8, 0, 1, 3);
    grid->setColumnMinimumWidth(0, 20);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);

    m_mark = new MarkChoice(tr("check &mark"), tr("&question mark"), true,
                            tr("Mark message with :"));
    layout->addWidget(m_mark);
    m_country = new QPushButton(tr("Block out a country"));
    auto *countryRow = new QHBoxLayout;
    countryRow->addWidget(m_country);
    countryRow->addStretch();
    layout->addLayout(countryRow);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &HeaderRuleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_country, &QPushButton::clicked, this, &HeaderRuleDialog::blockCountry);
    preset(HeaderRule());
}

QRadioButton *HeaderRuleDialog::kindButton(HeaderRule::Kind kind) const
{
    return m_kinds[int(kind)];
}

HeaderRule::Kind HeaderRuleDialog::kind() const
{
    for (int i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds[i]->isChecked())
            return HeaderRule::Kind(i);
    }
    // With no button checked, falls back to HeaderText.
    return HeaderRule::Kind::HeaderText;
}

void HeaderRuleDialog::preset(const HeaderRule &rule)
{
    kindButton(rule.kind)->setChecked(true);
    m_condition->setCurrentIndex(rule.condition);
    m_text->setEditText(rule.text);
    m_case->setChecked(rule.caseMatters);
    m_mark->setDeletes(rule.deletes);
    m_to->setText(rule.toText);
    // A slot without a mailbox now is kept as it was rather than moved to another one.
    m_presetSlot = rule.mailboxSlot;
    const int entry = m_mailbox->findData(rule.mailboxSlot);
    // For OwnAddressMissing, a slot that is not offered gives index -1, so no mailbox is chosen
    // and current() returns m_presetSlot. For the other kinds, such a slot leaves the choice
    // alone.
    if (entry >= 0 || rule.kind == HeaderRule::Kind::OwnAddressMissing)
        m_mailbox->setCurrentIndex(entry);
    applyVisibility();
}

void HeaderRuleDialog::setInserting(bool inserting)
{
    // The country button starts visible; setInserting(false) hides it.
    m_country->setVisible(inserting);
}

void HeaderRuleDialog::applyVisibility()
{
    const HeaderRule::Kind shown = kind();
    const bool text = shown == HeaderRule::Kind::HeaderText;
    const bool to = shown == HeaderRule::Kind::OwnAddressMissing;
    m_condition->setVisible(text);
    m_text->setVisible(text);
    m_case->setVisible(text);
    m_countryName->setVisible(text);
    m_to->setVisible(to);
    m_mailboxLabel->setVisible(to);
    m_mailbox->setVisible(to);
}

void HeaderRuleDialog::blockCountry()
{
    CountrySuffixDialog picker(this);
    if (picker.exec() != QDialog::Accepted)
        return;
    // Starts from current() so that other edits survive. The country name is set after preset,
    // because preset leaves that label alone.
    HeaderRule rule = current();
    rule.blockCountry(picker.chosen().suffix);
    preset(rule);
    m_countryName->setText(picker.chosen().country);
}

HeaderRule HeaderRuleDialog::current() const
{
    HeaderRule rule;
    rule.kind = kind();
    rule.condition = m_condition->currentIndex();
    rule.text = m_text->currentText();
    rule.caseMatters = m_case->isChecked();
    rule.deletes = m_mark->deletes();
    rule.toText = m_to->text();
    // With no mailbox chosen, the slot from preset is kept, e.g. a slot whose server has since
    // been cleared.
    rule.mailboxSlot = m_mailbox->currentIndex() >= 0 ? m_mailbox->currentData().toInt() : m_presetSlot;
    return rule;
}

void HeaderRuleDialog::accept()
{
    const Checked<HeaderRule> checked = current().checked();
    if (!checked.values) {
        m_prompter.error(checked.error);
        // Only the blank-'To' error focuses the To field; every other error goes to the text box.
        if (checked.error == kHeaderToBlankError)
            m_to->setFocus();
        else
            m_text->setFocus();
        return;
    }
    // The checked values are stored before accepting, so the rule is always one that passed
    // checked().
    m_values = *checked.values;
    QDialog::accept();
}

} // namespace tarnwell
