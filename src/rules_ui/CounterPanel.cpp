/*
 * Shows a counter string held elsewhere, by reference, in a bold label, followed by its words and
 * a Reset button. Reset asks the question through the UserPrompter and, if confirmed, writes "0"
 * into that string and redraws. Changes made to the string elsewhere show only after showCounter.
 */
#include "CounterPanel.h"

#include "platform/UserPrompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tarnwell {

CounterPanel::CounterPanel(QString &counter, const QString &words, const QString &question, UserPrompter &prompter,
                           QWidget *parent)
    : QWidget(parent), m_counter(counter), m_question(question), m_prompter(prompter)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel;
    QFont bold = m_label->font();
    bold.setBold(true);
    m_label->setFont(bold);
    layout->addWidget(m_label);
    layout->addWidget(new QLabel(words));
    layout->addStretch();
    m_reset = new QPushButton(tr("Reset counter"));
    layout->addWidget(m_reset);
    connect(m_reset, &QPushButton::clicked, this, [this] {
        if (!m_prompter.confirm(m_question))
            return;
        m_counter = QStringLiteral("0");
        showCounter();
    });
    showCounter();
}

void CounterPanel::showCounter()
{
    m_label->setText(m_counter);
}

void CounterPanel::addButton(QPushButton *button)
{
    // Extra buttons go at the end of the row, after the stretch and Reset.
    layout()->addWidget(button);
}

} // namespace tarnwell
