/*
 * Builds the mailbox table: for each slot of MailboxList, a grid row with a preferred radio
 * button, a check box, and server, user and password boxes. The table sits in a scroll area with
 * notes below. showList copies the list into the rows and storeInto copies the rows back, and the
 * preferred button's group id is the slot number. focusField moves the focus to the field named by
 * a failed save. A warning icon on each server box follows its text as it changes.
 */
#include "MailboxesPage.h"

#include "accounts/MailboxList.h"
#include "platform/pop3/ServerAddress.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

// Marked for translation under the page's own context, so tr() inside MailboxesPage finds the
// translated text.
const char *const kServerForms =
    QT_TRANSLATE_NOOP("tarnwell::MailboxesPage", "How Tarnwell reaches the server:\n"
    "  pop.example.net or pop.example.net:PORT - encrypted: the server must offer STLS (port 110),\n"
    "      or port 995 is encrypted from the first byte\n"
    "  pop3s://pop.example.net[:PORT] - encrypted from the first byte (port 995 unless given)\n"
    "  pop3://pop.example.net[:PORT] - NOT encrypted: your password is sent in clear");

// Marks a server written to be reached in plain text.
void showPlainTextMark(QAction *mark, const QString &server)
{
    // Shown only when the parse gives a plain-only transport and the text is not blank, so an
    // empty box never carries the mark. The second argument, 110, is the default port passed to
    // parse.
    mark->setVisible(ServerAddress::parse(server, 110).transport == Pop3Transport::PlainOnly
                     && !server.trimmed().isEmpty());
}

// Passwords show as asterisks. A style sheet could say so too, but it fixes the
// field's colours when it is set: a dark theme chosen later would leave them white.
class AsteriskStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        // Only the password character hint is replaced. Every other hint goes to the base style.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

MailboxesPage::MailboxesPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Mailboxes"));
    auto *outer = new QVBoxLayout(this);

    // One style object serves all password boxes. Giving it the page as parent ties its lifetime
    // to the page, since setStyle does not take ownership.
    auto *asterisks = new AsteriskStyle;
    asterisks->setParent(this);
    auto *table = new QWidget;
    auto *grid = new QGridLayout(table);
    const char *captions[] = {QT_TR_NOOP("Preferred"), QT_TR_NOOP("Check?"), QT_TR_NOOP("POP Server"),
                              QT_TR_NOOP("User Name/Mailbox"), QT_TR_NOOP("Password")};
    // Row 0 of the grid holds the five captions, and tr() translates the NOOP-marked texts at run
    // time.
    for (int c = 0; c < 5; ++c)
        grid->addWidget(new QLabel(tr(captions[c])), 0, c);
    // The POP Server caption in column 2 gets the same tooltip as the server boxes.
    grid->itemAtPosition(0, 2)->widget()->setToolTip(tr(kServerForms));
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);

    // Buttons join with their slot number as id, so checkedId gives that slot, or -1 when none is
    // checked. The group is exclusive, so checking one button unchecks the rest.
    m_group = new QButtonGroup(this);
    QWidget *previous = nullptr;
    for (int slot = 1; slot <= MailboxList::kSlots; ++slot) {
        // Slots count from 1. A slot's entry in m_rows is slot-1, and its grid row is slot, below
        // the caption row.
        Row &row = m_rows[slot - 1];
        const QString n = QString::number(slot);
        row.preferred = new QRadioButton(tr("Mailbox ") + n);
        row.preferred->setObjectName(QStringLiteral("rb") + n);
        row.check = new QCheckBox(QStringLiteral("?"));
        row.check->setObjectName(QStringLiteral("cb") + n);
        row.check->setAccessibleName(tr("Check mailbox %1").arg(slot));
        row.server = new QLineEdit;
        row.server->setObjectName(QStringLiteral("edServe") + n);
        row.server->setToolTip(tr(kServerForms));
        row.server->setAccessibleName(tr("POP Server of mailbox %1").arg(slot));
        QAction *plain = row.server->addAction(warning, QLineEdit::TrailingPosition);
        plain->setObjectName(QStringLiteral("plainText") + n);
        plain->setToolTip(tr("Not encrypted: your password and mail are sent in clear"));
        plain->setVisible(false);
        // textChanged also fires on setText, so the mark follows the values that showList loads as
        // well as typed edits.
        connect(row.server, &QLineEdit::textChanged, plain, [plain](const QString &text) {
            showPlainTextMark(plain, text);
        });
        row.mailbox = new QLineEdit;
        row.mailbox->setObjectName(QStringLiteral("edName") + n);
        row.mailbox->setAccessibleName(tr("User Name/Mailbox of mailbox %1").arg(slot));
        row.password = new QLineEdit;
        row.password->setObjectName(QStringLiteral("edPass") + n);
        row.password->setAccessibleName(tr("Password of mailbox %1").arg(slot));
        row.password->setEchoMode(QLineEdit::Password);
        // The page owns the shared style object set up above.
        row.password->setStyle(asterisks);
        m_group->addButton(row.preferred, slot);

        QWidget *cells[] = {row.preferred, row.check, row.server, row.mailbox, row.password};
        for (int c = 0; c < 5; ++c) {
            grid->addWidget(cells[c], slot, c);
            // Row by row, and within a row from left to right.
            if (previous)
                QWidget::setTabOrder(previous, cells[c]);
            previous = cells[c];
        }
    }

    // The table widget moves into the scroll area, which takes it over.
    auto *scroll = new QScrollArea;
    // The fields take the focus; the area scrolls to the one that has it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(table);
    // Resizable, so the table widget stretches to the width of the area.
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);

    auto *note = new QLabel(tr(
        "Tarnwell needs the name of your POP server (for example pop.example.net), your user name on that "
        "server and the password you use to get your mail. Your internet service provider can give you all "
        "three."));
    note->setWordWrap(true);
    outer->addWidget(note);
    auto *forms = new QLabel(tr(
        "The connection is encrypted unless the server is written as pop3://SERVER (then the password is sent in "
        "clear, marked by a warning sign); pop3s://SERVER encrypts from the first byte, for port 995."));
    forms->setObjectName(QStringLiteral("lblServerForms"));
    forms->setWordWrap(true);
    forms->setToolTip(tr(kServerForms));
    outer->addWidget(forms);
    outer->addWidget(new QLabel(tr("Mailboxes without a check mark will not be checked for e-mail.")));
    m_passwordNote = new QLabel;
    m_passwordNote->setObjectName(QStringLiteral("lblPasswordPlace"));
    m_passwordNote->setWordWrap(true);
    outer->addWidget(m_passwordNote);
}

void MailboxesPage::showPasswordPlace(bool keyring)
{
    // The dialog calls this with the store's keyring answer at construction and on every showing.
    m_passwordNote->setText(keyring ? QStringLiteral("Passwords are kept in your desktop keyring.")
                                    : QStringLiteral("No keyring is available: passwords are stored scrambled in the "
                                                     "settings file, which only hides them from a casual look."));
}

void MailboxesPage::showList(const MailboxList &list)
{
    // Every slot is overwritten, so no values remain from an earlier list.
    for (int slot = 1; slot <= MailboxList::kSlots; ++slot) {
        const MailboxAccount &a = list.account(slot);
        Row &row = m_rows[slot - 1];
        row.check->setChecked(a.check);
        row.server->setText(a.server);
        row.mailbox->setText(a.mailbox);
        row.password->setText(a.password);
    }
    // "Mailbox 1" is selected when nothing else is.
    const int selected = list.selectedSlot() ? list.selectedSlot() : 1;
    // The button of the chosen slot is checked, and the exclusive group clears the one checked
    // before.
    m_rows[selected - 1].preferred->setChecked(true);
}

void MailboxesPage::storeInto(MailboxList &list) const
{
    // Writes every slot back, including rows the user left empty.
    for (int slot = 1; slot <= MailboxList::kSlots; ++slot) {
        MailboxAccount &a = list.account(slot);
        const Row &row = m_rows[slot - 1];
        a.check = row.check->isChecked();
        a.server = row.server->text();
        a.mailbox = row.mailbox->text();
        a.password = row.password->text();
    }
    // A checkedId of -1, meaning no button is checked, is stored as 0, the same "none" value that
    // selectedSlot reports.
    list.selectSlot(m_group->checkedId() > 0 ? m_group->checkedId() : 0);
}

void MailboxesPage::focusField(int slot, MailboxStore::Field field)
{
    // A slot outside the list's range is ignored, and the focus stays where it was.
    if (!MailboxList::isSlot(slot))
        return;
    const Row &row = m_rows[slot - 1];
    switch (field) {
    case MailboxStore::Field::Server:
        row.server->setFocus();
        break;
    case MailboxStore::Field::Mailbox:
        row.mailbox->setFocus();
        break;
    case MailboxStore::Field::Password:
        row.password->setFocus();
        break;
    // A Store failure names no field, so the focus stays put while the dialog has already switched
    // to this tab.
    case MailboxStore::Field::Store:
        break;
    }
}

} // namespace tarnwell
