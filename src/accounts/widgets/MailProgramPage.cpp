/*
 * Builds the mail program tab: a path box with a Find button, plus launch and clear buttons. The
 * box is the page's only state. showOptions copies options.mailer into it and storeInto copies it
 * back, while Find, Clear and the user write to it in between.
 */
#include "MailProgramPage.h"

#include "BrowseButton.h"
#include "platform/widgets/HelpContext.h"
#include "TfrmMailSearch.h"

#include "accounts/GeneralOptions.h"
#include "accounts/MailProgram.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwell {

MailProgramPage::MailProgramPage(UserPrompter &prompter, Launch launch, QWidget *parent)
    : QWidget(parent), m_prompter(prompter), m_launchCommand(std::move(launch))
{
    auto *layout = new QVBoxLayout(this);
    auto *mailLabel = new QLabel(tr("Mail program path/name:"));
    layout->addWidget(mailLabel);
    auto *row = new QHBoxLayout;
    m_mail = new QLineEdit;
    mailLabel->setBuddy(m_mail);
    m_mail->setObjectName(QStringLiteral("edMail"));
    setHelpContext(m_mail, 2030);
    row->addWidget(m_mail);
    m_find = makeBrowseButton(tr("Find mail program"));
    m_find->setObjectName(QStringLiteral("btFind"));
    connect(m_find, &QPushButton::clicked, this, &MailProgramPage::btFindClick);
    row->addWidget(m_find);
    layout->addLayout(row);

    auto *buttons = new QHBoxLayout;
    m_launch = new QPushButton(tr("Launch mail program"));
    m_launch->setObjectName(QStringLiteral("btLaunch"));
    setHelpContext(m_launch, 2022);
    // Launch stays disabled when no launch command was given, so the lambda below is never reached
    // with an empty function.
    m_launch->setEnabled(bool(m_launchCommand));
    // Launches whatever the box holds now, so unsaved edits are used rather than the stored value.
    connect(m_launch, &QPushButton::clicked, this, [this] { m_launchCommand(m_mail->text()); });
    m_clear = new QPushButton(tr("Clear mail path"));
    m_clear->setObjectName(QStringLiteral("btClearPath"));
    setHelpContext(m_clear, 2022);
    connect(m_clear, &QPushButton::clicked, this, [this] {
        // Only the box changes here. The options receive this value when OK calls storeInto.
        m_mail->setText(QString::fromLatin1(kMailerCleared)); // untranslated: a stored value
    });
    buttons->addWidget(m_launch);
    buttons->addWidget(m_clear);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto *note = new QLabel(tr("Note: the mail of AOL, Hotmail and Yahoo online accounts is not supported. "
                                           "Tarnwell works with POP3 mailboxes only."));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
}

void MailProgramPage::btFindClick()
{
    // The chooser is modal and lives on the stack. If it is not accepted, the box keeps its text.
    TfrmMailSearch chooser(m_prompter, {}, this);
    if (chooser.exec() == QDialog::Accepted)
        m_mail->setText(chooser.chosenPath());
}

void MailProgramPage::showOptions(const GeneralOptions &options)
{
    // The value shown here was already given a default path in FormShow when it was empty.
    m_mail->setText(options.mailer);
}

void MailProgramPage::storeInto(GeneralOptions &options) const
{
    // The text is copied as typed. The dialog's quote check on OK looks at this value.
    options.mailer = m_mail->text();
}

} // namespace tarnwell
