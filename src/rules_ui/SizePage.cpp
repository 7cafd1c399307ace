/*
 * Builds the size page from two rows, smaller-than and larger-than. Each row has a tick box, a
 * byte count and a check/question mark choice, all kept in step with a shared SpamOptions. Every
 * control writes its value straight into the options through a lambda as it changes, and
 * showOptions pushes the options back into the controls. applyEnabling enables or disables a row's
 * count and mark from its box, and runs when a box is clicked.
 */
#include "SizePage.h"

#include "DialogParts.h"

#include "classify/rules/SpamOptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace tarnwell {

namespace {

// Byte limits run from 0 to maximum and wrap at either end, so stepping up past the maximum goes
// back to 0.
QSpinBox *limitField(const QString &name, int maximum, int step)
{
    auto *field = new QSpinBox;
    field->setObjectName(name);
    field->setRange(0, maximum);
    field->setSingleStep(step);
    field->setWrapping(true);
    field->setMinimumWidth(110);
    return field;
}

// The mark buttons are named from the prefix: rbSmaller gives rbSmallerCheck and
// rbSmallerQuestion.
MarkChoice *sizeMark(const QString &prefix)
{
    auto *mark = new MarkChoice(QCoreApplication::translate("tarnwell::SizePage", "check mark"),
                                QCoreApplication::translate("tarnwell::SizePage", "question"), false);
    mark->checkButton()->setObjectName(prefix + QStringLiteral("Check"));
    mark->questionButton()->setObjectName(prefix + QStringLiteral("Question"));
    return mark;
}

} // namespace

SizePage::SizePage(SpamOptions &options, QWidget *parent) : QWidget(parent), m_options(options)
{
    auto *layout = new QGridLayout(this);
    layout->addWidget(noteLabel(tr("Note: Only messages with a check mark will be deleted.  The question "
                                               "mark is to notify you of a potential spam message to delete.")),
                      0, 0, 1, 4);
    m_smaller = new QCheckBox(tr("If the message size is smaller than"));
    m_smaller->setObjectName(QStringLiteral("cbSmaller"));
    m_smallerLimit = limitField(QStringLiteral("nSmaller"), 100000, 1);
    m_smallerMark = sizeMark(QStringLiteral("rbSmaller"));
    m_larger = new QCheckBox(tr("If the message size is larger than"));
    m_larger->setObjectName(QStringLiteral("cbLarger"));
    m_largerLimit = limitField(QStringLiteral("nLarger"), 99999999, 100);
    m_largerMark = sizeMark(QStringLiteral("rbLarger"));
    int row = 1;
    // Both rows are laid out the same way, in grid rows 1 and 2 under the note in row 0. Each spin
    // box's accessible name is its box caption plus the unit.
    for (auto [box, field, mark] : {std::tuple{m_smaller, m_smallerLimit, m_smallerMark},
                                    std::tuple{m_larger, m_largerLimit, m_largerMark}}) {
        layout->addWidget(box, row, 0);
        layout->addWidget(field, row, 1);
        field->setAccessibleName(tr("%1 (bytes)").arg(box->text()));
        layout->addWidget(new QLabel(tr("bytes, \nthen mark the message with a")), row, 2);
        layout->addWidget(mark, row, 3);
        // This uses clicked, not toggled, so enabling follows the user's clicks. setChecked in
        // showOptions does not emit clicked.
        connect(box, &QCheckBox::clicked, this, &SizePage::applyEnabling);
        ++row;
    }
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(3, 1);

    // Each control writes its own field of the shared options as it changes, so no separate save
    // step is needed.
    connect(m_smaller, &QCheckBox::toggled, this, [this](bool on) { m_options.smallerOn = on; });
    connect(m_smallerLimit, &QSpinBox::valueChanged, this, [this](int bytes) { m_options.smallerLimit = bytes; });
    connect(m_smallerMark, &MarkChoice::changed, this, [this](bool deletes) { m_options.smallerDeletes = deletes; });
    connect(m_larger, &QCheckBox::toggled, this, [this](bool on) { m_options.largerOn = on; });
    connect(m_largerLimit, &QSpinBox::valueChanged, this, [this](int bytes) { m_options.largerLimit = bytes; });
    connect(m_largerMark, &MarkChoice::changed, this, [this](bool deletes) { m_options.largerDeletes = deletes; });
    showOptions();
}

void SizePage::showOptions()
{
    const SpamOptions options = m_options; // each control writes back as it is set
    m_smaller->setChecked(options.smallerOn);
    m_smallerLimit->setValue(options.smallerLimit);
    m_smallerMark->setDeletes(options.smallerDeletes);
    m_larger->setChecked(options.largerOn);
    m_largerLimit->setValue(options.largerLimit);
    m_largerMark->setDeletes(options.largerDeletes);
}

void SizePage::applyEnabling()
{
    // Each row's count and mark follow the tick of that row's box.
    m_smallerLimit->setEnabled(m_smaller->isChecked());
    m_smallerMark->setEnabled(m_smaller->isChecked());
    m_largerLimit->setEnabled(m_larger->isChecked());
    m_largerMark->setEnabled(m_larger->isChecked());
}

} // namespace tarnwell
