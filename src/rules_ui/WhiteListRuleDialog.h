/*
 * Declares the white-list rule dialog: preset and values() carry a WhiteListRule in and out, the
 * getters expose each field widget, and the private helpers map between the chosen kind and its
 * widgets.
 */
#pragma once

#include "classify/rules/WhiteListRuleRow.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace tarnwell {

class UserPrompter;

// "Accept e-mail from": one white-list entry with its friend image.
class WhiteListRuleDialog : public QDialog
{
    Q_OBJECT
public:
    using Values = WhiteListRule;

    explicit WhiteListRuleDialog(UserPrompter &prompter, QWidget *parent = nullptr);

    void preset(const WhiteListRule &rule);
    const WhiteListRule &values() const { return m_values; }

    QRadioButton *kindButton(WhiteListRule::Kind kind) const;
    QLineEdit *edAddress() const { return m_address; }
    QLineEdit *edDomain() const { return m_domain; }
    QComboBox *cbLine() const { return m_line; }
    QComboBox *cbWhat() const { return m_condition; }
    QLineEdit *edLineText() const { return m_lineText; }
    QCheckBox *cbCase() const { return m_case; }
    QListWidget *pictures() const { return m_pictures; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    WhiteListRule::Kind kind() const;
    QLineEdit *textBox(WhiteListRule::Kind kind) const;
    WhiteListRule current() const;
    void applyVisibility();

    UserPrompter &m_prompter;
    QList<QRadioButton *> m_kinds; // in Kind order
    QLineEdit *m_address = nullptr;
    QLabel *m_addressHint = nullptr;
    QLineEdit *m_domain = nullptr;
    QLabel *m_domainHint = nullptr;
    QComboBox *m_line = nullptr;
    QComboBox *m_condition = nullptr;
    QLineEdit *m_lineText = nullptr;
    QCheckBox *m_case = nullptr;
    QListWidget *m_pictures = nullptr;
    // The picture selected on show; only preset and a successful accept change it.
    Mark m_friendImage = kFirstFriendImage;
    // The last rule that passed the check in accept, returned by values(); a default rule until
    // then.
    WhiteListRule m_values;
};

} // namespace tarnwell
