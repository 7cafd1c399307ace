/*
 * Shows and stores the non-English character sensitivity. The constructor reads the stored range
 * from the options file into a four-item list, and OK writes the selected index back before
 * closing. Both file accesses run under a wait cursor that the scoped WaitCursor sets and
 * restores.
 */
#include "SensitivityDialog.h"

#include "DialogParts.h"

#include "classify/rules/NonEnglishRange.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QGuiApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

// The hourglass while the options file is read or written.
struct WaitCursor
{
    // Setting and restoring are paired in the constructor and destructor, so the override cursor
    // is removed however the scope is left.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

SensitivityDialog::SensitivityDialog(const QString &optionsPath, QWidget *parent)
    : QDialog(parent), m_optionsPath(optionsPath)
{
    setObjectName(QStringLiteral("TfrmAscii"));
    setWindowTitle(tr("Non-English Language Sensitivity"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel(tr("Non-English Language Sensitivity")));
    layout->addWidget(noteLabel(tr(
        "Standard printable ASCII values for the English language character set are from decimal 32 to 128.  If you "
        "receive legitimate messages that contain accented characters adjust the selection below to avoid marking good "
        "e-mail messages as spam.")));
    // The item order is the stored value: index 0 means a single non-English character and 3 means
    // two thirds.
    m_range = choiceList({tr("Only one character is Non-English (most restrictive)"),
                          tr("One third (33%) or more of the characters are Non-English"),
                          tr("One half (50%) or more of the characters are Non-English"),
                          tr("Two thirds (67%) or more of the characters are Non-English")});
    m_range->setAccessibleName(windowTitle());
    layout->addWidget(m_range);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &SensitivityDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(460);

    WaitCursor wait;
    // The stored number is used directly as the list index.
    m_range->setCurrentIndex(storedNonEnglishRange(m_optionsPath));
}

int SensitivityDialog::range() const
{
    return m_range->currentIndex();
}

void SensitivityDialog::accept()
{
    {
        WaitCursor wait;
        storeNonEnglishRange(m_optionsPath, range());
    }
    QDialog::accept();
}

} // namespace tarnwell
