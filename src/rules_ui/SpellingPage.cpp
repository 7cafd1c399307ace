/*
 * Builds the spelling page: one master tick box over a panel of four subject checks, all bound to
 * a shared SpamOptions. The panel holds a misspelled-word count and three tick boxes, each paired
 * with a check/question mark choice. Each control writes its own options field through a lambda
 * whenever it changes, and showOptions copies the options into the controls. The panel is shown
 * only while the master box is ticked, both when the user toggles it and when showOptions sets it.
 */
#include "SpellingPage.h"

#include "DialogParts.h"

#include "classify/rules/SpamOptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

// The two button names come as Latin-1 C strings, and the captions are translated in the
// SpellingPage context.
MarkChoice *spellMark(const char *check, const char *question)
{
    auto *mark = new MarkChoice(QCoreApplication::translate("tarnwell::SpellingPage", "&check mark"),
                                QCoreApplication::translate("tarnwell::SpellingPage", "&question mark"), false);
    mark->checkButton()->setObjectName(QLatin1String(check));
    mark->questionButton()->setObjectName(QLatin1String(question));
    return mark;
}

// Makes a tick box from a translated caption and gives it a Latin-1 object name.
QCheckBox *box(const QString &caption, const char *name)
{
    auto *check = new QCheckBox(caption);
    check->setObjectName(QLatin1String(name));
    return check;
}

} // namespace

SpellingPage::SpellingPage(SpamOptions &options, QWidget *parent) : QWidget(parent), m_options(options)
{
    auto *layout = new QVBoxLayout(this);
    m_spell = box(tr("Check for mispelled english words and numbers on the SUBJECT line?"), "cbSpell");
    layout->addWidget(m_spell);

    m_panel = new QWidget;
    auto *grid = new QGridLayout(m_panel);
    auto *first = new QHBoxLayout;
    auto *atLeast = new QLabel(tr("If at least"));
    first->addWidget(atLeast);
    // Index 0 stands for at least one misspelled word and 2 for three. The index itself is stored
    // as spellCount.
    m_count = choiceList({tr("1 word is mispelled"), tr("2 words are mispelled"),
                          tr("3 words are mispelled")});
    atLeast->setBuddy(m_count);
    m_count->setObjectName(QStringLiteral("cbSpellCount"));
    first->addWidget(m_count);
    grid->addLayout(first, 0, 0);
    m_last = box(tr("If the last word is mispelled then"), "cbSpellLast");
    m_letter = box(tr("If the subject ends with a single letter"), "cbEndSingleLetter");
    m_number = box(tr("If the subject ends with a number"), "cbEndNumber");
    grid->addWidget(m_last, 1, 0);
    grid->addWidget(m_letter, 2, 0);
    grid->addWidget(m_number, 3, 0);
    m_countMark = spellMark("rbSpellCheck", "rbSpellQue");
    m_lastMark = spellMark("rbLastSpellCheck", "rbLastSpellQue");
    m_letterMark = spellMark("rbEndLtrCheck", "rbEndLtrQue");
    m_numberMark = spellMark("rbEndNumCheck", "rbEndNumQue");
    int row = 0;
    // The marks fill column 2 of rows 0 to 3, beside the count row and the three tick boxes, in
    // that order.
    for (MarkChoice *mark : {m_countMark, m_lastMark, m_letterMark, m_numberMark}) {
        grid->addWidget(new QLabel(tr("mark the message with a")), row, 1);
        grid->addWidget(mark, row, 2);
        ++row;
    }
    grid->setColumnStretch(2, 1);
    layout->addWidget(m_panel);
    layout->addStretch();

    // The master box both stores spellOn and shows or hides the panel of detail checks.
    connect(m_spell, &QCheckBox::toggled, this, [this](bool on) {
        m_options.spellOn = on;
        m_panel->setVisible(on);
    });
    connect(m_count, &QComboBox::currentIndexChanged, this, [this](int index) { m_options.spellCount = index; });
    connect(m_last, &QCheckBox::toggled, this, [this](bool on) { m_options.spellLastOn = on; });
    connect(m_letter, &QCheckBox::toggled, this, [this](bool on) { m_options.endsLetterOn = on; });
    connect(m_number, &QCheckBox::toggled, this, [this](bool on) { m_options.endsNumberOn = on; });
    connect(m_countMark, &MarkChoice::changed, this, [this](bool deletes) { m_options.spellCountDeletes = deletes; });
    connect(m_lastMark, &MarkChoice::changed, this, [this](bool deletes) { m_options.spellLastDeletes = deletes; });
    connect(m_letterMark, &MarkChoice::changed, this, [this](bool deletes) { m_options.endsLetterDeletes = deletes; });
    connect(m_numberMark, &MarkChoice::changed, this, [this](bool deletes) { m_options.endsNumberDeletes = deletes; });
    showOptions();
}

void SpellingPage::showOptions()
{
    // Every setter below may fire a writer lambda into m_options, so the values are read from this
    // copy, taken before any of them run.
    const SpamOptions options = m_options;
    m_spell->setChecked(options.spellOn);
    // Set directly because setChecked emits toggled only when the state changes. When spellOn
    // already equals the box's state, the panel would otherwise keep its default visibility.
    m_panel->setVisible(options.spellOn);
    // spellCount is used directly as the list index.
    m_count->setCurrentIndex(options.spellCount);
    m_last->setChecked(options.spellLastOn);
    m_letter->setChecked(options.endsLetterOn);
    m_number->setChecked(options.endsNumberOn);
    m_countMark->setDeletes(options.spellCountDeletes);
    m_lastMark->setDeletes(options.spellLastDeletes);
    m_letterMark->setDeletes(options.endsLetterDeletes);
    m_numberMark->setDeletes(options.endsNumberDeletes);
}

} // namespace tarnwell
