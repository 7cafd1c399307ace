/*
 * Asks which enabled mailbox to check, listing each as "lead) Mailbox user - Server host". The
 * lead is a digit for slots 1 to 9 and a letter from "a" for slot 10 on. accept() turns the
 * current entry's lead back into a slot. The combo box's event filter also accepts on the release
 * of a key that matches the current entry's lead. With no current entry, an error is shown and the
 * dialog stays open.
 */
#include "TfrmWhichMailbox.h"

#include "accounts/MailboxList.h"
#include "platform/UserPrompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwell {

namespace {
constexpr int kFirstLetterSlot = 10;

// The entry's lead: the digit for slots 1..9, a, b, c for 10..12.
QString leadOf(int slot)
{
    if (slot < kFirstLetterSlot)
        return QString::number(slot);
    // Letters count from slot 10: slot 10 gives "a", slot 12 gives "c".
    return QString(QLatin1Char(char('a' + slot - kFirstLetterSlot)));
}

// The lead a released key stands for, or nothing.
QString leadOfKey(int key)
{
    // Only keys 1 to 9 and A to C map to a lead; any other key gives an empty string, so it never
    // accepts.
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return QString::number(key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_C)
        return QString(QLatin1Char(char('a' + key - Qt::Key_A)));
    return {};
}
} // namespace

TfrmWhichMailbox::TfrmWhichMailbox(const MailboxList &mailboxes, int preselected, UserPrompter &prompter,
                                   QWidget *parent)
    : QDialog(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("TfrmWhichMailbox"));
    setWindowTitle(tr("Which Mail Box?"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    m_list = new QComboBox;
    m_list->setEditable(false);
    // Disabled slots are skipped, so item positions do not match slot numbers; each item keeps its
    // slot as item data.
    for (int slot = 1; slot <= MailboxList::kSlots; ++slot) {
        const MailboxAccount &a = mailboxes.account(slot);
        if (!a.isEnabled())
            continue;
        m_list->addItem(entryText(slot, a.mailbox, a.server), slot);
    }
    // If the preselected slot is not listed, findData gives -1 and no entry is current until the
    // user picks one.
    m_list->setCurrentIndex(m_list->findData(preselected));
    // The filter sees the combo box's key events first, which is what lets a key release accept
    // the dialog.
    m_list->installEventFilter(this);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmWhichMailbox::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmWhichMailbox::reject);

    auto *layout = new QVBoxLayout(this);
    auto *question = new QLabel(tr("Which mailbox do you wish to check?"));
    question->setBuddy(m_list);
    layout->addWidget(question);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    m_list->setFocus();
}

QString TfrmWhichMailbox::entryText(int slot, const QString &userName, const QString &server)
{
    // For example slot 11 with user "u" and server "s" gives "b) Mailbox u - Server s".
    return QStringLiteral("%1) Mailbox %2 - Server %3").arg(leadOf(slot), userName, server);
}

int TfrmWhichMailbox::slotOfEntry(const QString &entry)
{
    const qsizetype close = entry.indexOf(QLatin1Char(')'));
    // No ")" at all, or one in first place, means no lead, so slot 0.
    if (close <= 0)
        return 0;
    const QString lead = entry.left(close);
    // The lead is matched against every slot's lead; text that matches none gives 0.
    for (int slot = 1; slot <= MailboxList::kSlots; ++slot)
        if (lead == leadOf(slot))
            return slot;
    return 0;
}

void TfrmWhichMailbox::accept()
{
    // Returning without calling QDialog::accept leaves the dialog open for another choice.
    if (m_list->currentIndex() < 0) {
        m_prompter.error(tr("Mailbox not selected."));
        return;
    }
    // The slot is read back from the entry's text, not from the item data set in the constructor.
    m_chosen = slotOfEntry(m_list->currentText());
    QDialog::accept();
}

bool TfrmWhichMailbox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString lead = leadOfKey(key->key());
        // Auto-repeated releases are ignored, and the key must match the lead of the entry that is
        // current: releasing 3 while "2) ..." is current does nothing.
        if (!key->isAutoRepeat() && !lead.isEmpty() && m_list->currentIndex() >= 0
            && m_list->currentText().startsWith(lead + QLatin1Char(')'))) {
            accept();
            // Returning true consumes the release so the combo box does not act on it after the
            // dialog has closed.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarnwell
