/*
 * Builds the connection tab: a read-only drop-down whose first entry is "None", followed by the
 * dial-up entries passed in, with notes below it. The options' ras value is the drop-down
 * position: showOptions puts it in and storeInto takes it back. Position 0 means None and position
 * n means the n-th entry given.
 */
#include "ConnectionPage.h"

#include "platform/widgets/HelpContext.h"

#include "accounts/GeneralOptions.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tarnwell {

ConnectionPage::ConnectionPage(const QStringList &dialUpEntries, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *rasLabel = new QLabel(tr("Specify a default connection to the internet:"));
    layout->addWidget(rasLabel);
    m_ras = new QComboBox;
    rasLabel->setBuddy(m_ras);
    m_ras->setObjectName(QStringLiteral("RASComboBox"));
    m_ras->setEditable(false);
    m_ras->addItem(tr("None"));
    m_ras->addItems(dialUpEntries);
    setHelpContext(m_ras, 2350);
    layout->addWidget(m_ras);
    auto *none = new QLabel(tr("Select 'none' if you do not want Tarnwell to dial in to the internet or are "
                                           "using a cable modem or high speed connection."));
    none->setWordWrap(true);
    layout->addWidget(none);
    auto *preferred = new QLabel(
        tr("None - is the preferred setting.  Connect to the internet first before running Tarnwell."));
    preferred->setWordWrap(true);
    layout->addWidget(preferred);
    layout->addStretch();
}

void ConnectionPage::showOptions(const GeneralOptions &options)
{
    // A value outside 0..count-1 sets index -1, which selects nothing. For example, ras 5 with
    // None and two entries (count 3) shows an empty choice.
    m_ras->setCurrentIndex(options.ras >= 0 && options.ras < m_ras->count() ? options.ras : -1);
}

void ConnectionPage::storeInto(GeneralOptions &options) const
{
    // Index -1 occurs only after an out-of-range value was shown, and then ras is not overwritten.
    if (m_ras->currentIndex() >= 0)
        options.ras = m_ras->currentIndex();
}

} // namespace tarnwell
