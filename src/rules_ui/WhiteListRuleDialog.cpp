/*
 * Edits one white-list rule: an exact address, a domain, or a header-line test with condition,
 * text and case flag, plus a friend picture. Three radio buttons pick the kind, and
 * applyVisibility shows only that kind's fields. preset fills the widgets from a rule and current
 * reads them back. accept runs the rule's check; on failure it shows the error and stays open,
 * otherwise it stores the rule for values() and closes. Each show reselects the remembered
 * picture, so a picture clicked before Cancel is not kept.
 */
#include "WhiteListRuleDialog.h"

#include "DialogParts.h"
#include "MarkPictures.h"

#include "platform/UserPrompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarnwell {

namespace {
constexpr int kPictureCount = kLastFriendImage - kFirstFriendImage + 1;
}

WhiteListRuleDialog::WhiteListRuleDialog(UserPrompter &prompter, QWidget *parent) : QDialog(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("TfrmAlways"));
    setWindowTitle(tr("Accept e-mail from"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel(tr("Always accept e-mail when:")));

    auto *group = new QButtonGroup(this);
    // Buttons are appended in Kind order, so a button's index in m_kinds is its Kind value, which
    // kind() and kindButton() rely on.
    for (const char *caption :
         {QT_TR_NOOP("The explicit e-mail address is:"), QT_TR_NOOP("The domain name is:"), QT_TR_NOOP("When the")}) {
        auto *button = new QRadioButton(tr(caption));
        group->addButton(button);
        m_kinds.append(button);
        // clicked is not emitted by setChecked, so preset calls applyVisibility itself.
        connect(button, &QRadioButton::clicked, this, &WhiteListRuleDialog::applyVisibility);
    }
    auto *grid = new QGridLayout;
    m_address = new QLineEdit;
    m_addressHint = new QLabel(tr("Type the whole e-mail address, for example: ann.friend@example.org"));
    m_domain = new QLineEdit;
    m_domainHint = new QLabel(tr("The domain is the part after the '@' symbol"));
    m_line = choiceList(WhiteListRule::lineTexts());
    m_condition = choiceList(conditionListTexts(ConditionList::WhiteList));
    m_lineText = new QLineEdit;
    m_lineText->setMinimumWidth(180);
    // Each field is named by the choice before it, and described by its hint.
    m_address->setAccessibleName(m_kinds[0]->text());
    m_address->setAccessibleDescription(m_addressHint->text());
    m_domain->setAccessibleName(m_kinds[1]->text());
    m_domain->setAccessibleDescription(m_domainHint->text());
    m_line->setAccessibleName(tr("Header line"));
    m_condition->setAccessibleName(tr("Condition"));
    m_lineText->setAccessibleName(tr("Text to match"));
    m_case = new QCheckBox(tr("&Check if case matters (upper/lower)"));
    grid->addWidget(m_kinds[0], 0, 0);
    grid->addWidget(m_address, 0, 1, 1, 3);
    grid->addWidget(m_addressHint, 1, 1, 1, 3);
    grid->addWidget(m_kinds[1], 2, 0);
    grid->addWidget(m_domain, 2, 1, 1, 3);
    grid->addWidget(m_domainHint, 3, 1, 1, 3);
    grid->addWidget(m_kinds[2], 4, 0);
    grid->addWidget(m_line, 4, 1);
    grid->addWidget(m_condition, 4, 2);
    grid->addWidget(m_lineText, 4, 3);
    grid->addWidget(m_case, 5, 1, 1, 3);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);

    layout->addWidget(noteLabel(
        tr("Select an image to easily associate an incoming e-mail from a friend or mailing list.")));
    m_pictures = new QListWidget;
    m_pictures->setViewMode(QListView::IconMode);
    m_pictures->setFlow(QListView::LeftToRight);
    m_pictures->setWrapping(false);
    m_pictures->setMovement(QListView::Static);
    m_pictures->setIconSize(QSize(24, 24));
    m_pictures->setGridSize(QSize(34, 34));
    m_pictures->setFixedHeight(44);
    // One 34-pixel grid cell per picture plus 8, so with wrapping and the scroll bar off all
    // pictures fit; 12 pictures need 34 × 12 + 8 = 416.
    m_pictures->setMinimumWidth(34 * kPictureCount + 8);
    m_pictures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pictures->setAccessibleName(tr("Picture for this friend's e-mail"));
    // The chosen picture framed, so it stands out from the other eleven.
    m_pictures->setStyleSheet(QStringLiteral("QListWidget::item:selected { border: 2px solid palette(highlight); }"));
    const QStringList pictureNames{tr("hand"),  tr("eye"),          tr("lips"),     tr("ambulance"),
                                   tr("heart"), tr("runner"),       tr("smiley"),   tr("wizard"),
                                   tr("green arrow"), tr("one dot"), tr("two dots"), tr("three dots")};
    // Rows follow image order, so a row is the image less kFirstFriendImage; value() gives an
    // empty accessible name past the end of the name list.
    for (Mark image = kFirstFriendImage; image <= kLastFriendImage; ++image) {
        auto *item = new QListWidgetItem(markIcon(image), QString(), m_pictures);
        item->setData(Qt::AccessibleTextRole, pictureNames.value(image - kFirstFriendImage));
    }
    layout->addWidget(m_pictures);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &WhiteListRuleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    preset(WhiteListRule());
}

QRadioButton *WhiteListRuleDialog::kindButton(WhiteListRule::Kind kind) const
{
    return m_kinds[int(kind)];
}

WhiteListRule::Kind WhiteListRuleDialog::kind() const
{
    // Returns the first checked button's Kind, or Address when none is checked.
    for (int i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds[i]->isChecked())
            return WhiteListRule::Kind(i);
    }
    return WhiteListRule::Kind::Address;
}

QLineEdit *WhiteListRuleDialog::textBox(WhiteListRule::Kind kind) const
{
    switch (kind) {
    case WhiteListRule::Kind::Address:
        return m_address;
    case WhiteListRule::Kind::Domain:
        return m_domain;
    case WhiteListRule::Kind::HeaderLine:
        break;
    }
    // HeaderLine, and any value outside the three kinds, uses the header-line text box.
    return m_lineText;
}

void WhiteListRuleDialog::preset(const WhiteListRule &rule)
{
    kindButton(rule.kind)->setChecked(true);
    // Only the box of the rule's kind is written; the other two keep their earlier text.
    textBox(rule.kind)->setText(rule.text);
    m_line->setCurrentIndex(rule.line);
    m_condition->setCurrentIndex(rule.condition);
    m_case->setChecked(rule.caseMatters);
    // A value that is not a friend image falls back to the first picture.
    m_friendImage = isFriendImage(rule.friendImage) ? rule.friendImage : kFirstFriendImage;
    m_pictures->setCurrentRow(m_friendImage - kFirstFriendImage);
    applyVisibility();
}

void WhiteListRuleDialog::applyVisibility()
{
    const WhiteListRule::Kind shown = kind();
    const bool address = shown == WhiteListRule::Kind::Address;
    const bool domain = shown == WhiteListRule::Kind::Domain;
    const bool line = shown == WhiteListRule::Kind::HeaderLine;
    m_address->setVisible(address);
    m_addressHint->setVisible(address);
    m_domain->setVisible(domain);
    m_domainHint->setVisible(domain);
    m_line->setVisible(line);
    m_condition->setVisible(line);
    m_lineText->setVisible(line);
    m_case->setVisible(line);
    textBox(shown)->setFocus();
}

void WhiteListRuleDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_friendImage changes only in preset and accept, so reselecting it drops a picture clicked
    // before Cancel.
    m_pictures->setCurrentRow(m_friendImage - kFirstFriendImage);
    applyVisibility();
}

WhiteListRule WhiteListRuleDialog::current() const
{
    WhiteListRule rule;
    rule.kind = kind();
    rule.text = textBox(rule.kind)->text();
    rule.line = m_line->currentIndex();
    rule.condition = m_condition->currentIndex();
    rule.caseMatters = m_case->isChecked();
    // currentRow is -1 with nothing selected, which max turns into the first picture; row 3 gives
    // kFirstFriendImage + 3.
    rule.friendImage = kFirstFriendImage + std::max(0, m_pictures->currentRow());
    return rule;
}

void WhiteListRuleDialog::accept()
{
    const Checked<WhiteListRule> checked = current().checked();
    if (!checked.values) {
        m_prompter.error(checked.error);
        // On failure the dialog stays open, with focus back on the current kind's text box.
        textBox(kind())->setFocus();
        return;
    }
    m_values = *checked.values;
    m_friendImage = m_values.friendImage;
    QDialog::accept();
}

} // namespace tarnwell
