/*
 * Declares the editor for one header rule, shaped to fit DialogLauncher. Values names HeaderRule,
 * so the launcher can fill the dialog from HeaderRule::fromRow through preset, call setInserting
 * before exec, and copy values() after OK for its later writeRow. The accessors hand out the
 * dialog's own controls so other code can drive them directly. accept is overridden, so closing
 * with OK passes through the dialog's own code first.
 */
#pragma once

#include "classify/rules/HeaderRuleRow.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarnwell {

class MailboxList;
class MarkChoice;
class UserPrompter;

// "Header characteristics": one header rule of one of four kinds.
class HeaderRuleDialog : public QDialog
{
    Q_OBJECT
public:
    using Values = HeaderRule;

    // The mailbox list offers every slot with a server, in slot order.
    HeaderRuleDialog(UserPrompter &prompter, const MailboxList &mailboxes, QWidget *parent = nullptr);

    // DialogLauncher calls this only when an existing row is edited; an inserted rule starts from
    // whatever the constructor set.
    void preset(const HeaderRule &rule);
    void setInserting(bool inserting);
    const HeaderRule &values() const { return m_values; }

    QRadioButton *kindButton(HeaderRule::Kind kind) const;
    QComboBox *cbWhat() const { return m_condition; }
    QComboBox *edMatches() const { return m_text; }
    QCheckBox *cbCase() const { return m_case; }
    QLineEdit *edTo() const { return m_to; }
    QComboBox *cbMailbox() const { return m_mailbox; }
    MarkChoice *markChoice() const { return m_mark; }
    QPushButton *btCountry() const { return m_country; }
    QLabel *lblCountry() const { return m_countryName; }

    void accept() override;
    void blockCountry();

private:
    HeaderRule::Kind kind() const;
    HeaderRule current() const;
    void applyVisibility();

    UserPrompter &m_prompter;
    QList<QRadioButton *> m_kinds; // in Kind order
    QComboBox *m_condition = nullptr;
    QComboBox *m_text = nullptr;
    QCheckBox *m_case = nullptr;
    QLabel *m_countryName = nullptr;
    QLineEdit *m_to = nullptr;
    QLabel *m_mailboxLabel = nullptr;
    QComboBox *m_mailbox = nullptr;
    MarkChoice *m_mark = nullptr;
    QPushButton *m_country = nullptr;
    int m_presetSlot = 0;
    HeaderRule m_values;
};

} // namespace tarnwell
