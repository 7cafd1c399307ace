/*
 * Shows and edits three spam options: whether sender domains are checked, which mark an invalid
 * domain gets, and the count of unknown domains. Every change goes straight into the shared
 * SpamOptions. The mark choice and counter sit in a panel shown only while checking is on. The
 * constructor calls showOptions once to draw the widgets from the options.
 */
#include "ValidDomainsPage.h"

#include "CounterPanel.h"
#include "DialogParts.h"

#include "classify/rules/SpamOptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarnwell {

ValidDomainsPage::ValidDomainsPage(SpamOptions &options, UserPrompter &prompter, QWidget *parent)
    : QWidget(parent), m_options(options)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(noteLabel(tr("Tarnwell can check the \"reply-to\" field for valid domain names.  "
                                               "Often invalid domain names are good indicators that the e-mail is "
                                               "indeed junk.")));
    layout->addWidget(noteLabel(tr("The domain name is the part of an e-mail address after the at sign: "
                                               "in jo.bloggs@example.com it is example.com.")));
    layout->addWidget(noteLabel(tr("Note: This operation can be quite slow!")));
    m_valid = new QCheckBox(tr("Check for valid domain names within the senders e-mail address?"));
    m_valid->setObjectName(QStringLiteral("cbValid"));
    layout->addWidget(m_valid);

    m_panel = new QWidget;
    auto *panel = new QVBoxLayout(m_panel);
    panel->addWidget(new QLabel(tr("If the domain name is invalid or unknown mark the message with:")));
    m_mark = new MarkChoice(tr("&check mark"), tr("&question mark"), true);
    m_mark->checkButton()->setObjectName(QStringLiteral("rbCheck"));
    m_mark->questionButton()->setObjectName(QStringLiteral("rbQuestion"));
    panel->addWidget(m_mark);
    m_counter = new CounterPanel(m_options.unknownCount, QStringLiteral("unknown domains have been detected"),
                                 QStringLiteral("Really clear out unknown count?"), prompter);
    panel->addWidget(m_counter);
    layout->addWidget(m_panel);
    layout->addStretch();

    // Stores the option and shows or hides the panel together, so the two agree after every click.
    connect(m_valid, &QCheckBox::toggled, this, [this](bool on) {
        m_options.validDomains = on;
        m_panel->setVisible(on);
    });
    connect(m_mark, &MarkChoice::changed, this, [this](bool deletes) { m_options.unknownDeletes = deletes; });
    showOptions();
}

void ValidDomainsPage::showOptions()
{
    // The setters below can fire handlers that write into m_options; reading from this copy keeps
    // every shown value the one held when the call began.
    const SpamOptions options = m_options;
    m_valid->setChecked(options.validDomains);
    // Set directly because setChecked emits toggled only on a change of state, so the handler
    // would not run when the box is already right.
    m_panel->setVisible(options.validDomains);
    m_mark->setDeletes(options.unknownDeletes);
    m_counter->showCounter();
}

} // namespace tarnwell
