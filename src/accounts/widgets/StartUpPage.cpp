/*
 * Builds the start-up tab: one check box for starting in the system tray, with notes below it.
 * showOptions and storeInto mirror the box to and from options.sysTray.
 */
#include "StartUpPage.h"

#include "accounts/GeneralOptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tarnwell {

StartUpPage::StartUpPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_sysTray = new QCheckBox(tr("Start Tarnwell up in the system tray?"));
    m_sysTray->setObjectName(QStringLiteral("cbSysTray"));
    layout->addWidget(m_sysTray);
    // Each note in the fixed list becomes a word-wrapped label, in the order listed.
    for (const QString &text :
         {QStringLiteral("If this option is checked, the next time you start up Tarnwell, it will not display the main "
                         "screen.  It instead will start up on the system tray located on the status bar."),
          QStringLiteral("To start from the system tray, right click on the small hammer icon representing Tarnwell."),
          QStringLiteral("Use this option if you are automatically checking new e-mail in the background.  Changes "
                         "will not take effect until the next time you launch Tarnwell.")}) {
        auto *note = new QLabel(text);
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    layout->addStretch();
}

void StartUpPage::showOptions(const GeneralOptions &options)
{
    // The dialog records this value at show, so that OK can tell whether it changed.
    m_sysTray->setChecked(options.sysTray);
}

void StartUpPage::storeInto(GeneralOptions &options) const
{
    // Any change here, in either direction, gets the restart note when OK is pressed.
    options.sysTray = m_sysTray->isChecked();
}

} // namespace tarnwell
