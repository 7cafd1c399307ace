/*
 * Declares the sender rule dialog. Callers preset a rule, offer country blocking with setInserting
 * if they wish, run the dialog and read values() after it is accepted. The accessors hand out the
 * controls themselves.
 */
#pragma once

#include "classify/rules/SenderRuleRow.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace tarnwell {

class MarkChoice;
class UserPrompter;

// "Sender characteristics": one sender rule.
class SenderRuleDialog : public QDialog
{
    Q_OBJECT
public:
    using Values = SenderRule;

    explicit SenderRuleDialog(UserPrompter &prompter, QWidget *parent = nullptr);

    void preset(const SenderRule &rule);
    // "Block out a country" is offered only when a rule is inserted.
    void setInserting(bool inserting);
    // Holds only the rule last accepted by OK. Until then it is a default-constructed SenderRule.
    const SenderRule &values() const { return m_values; }

    QComboBox *cbField() const { return m_field; }
    QComboBox *cbWhat() const { return m_condition; }
    QComboBox *edMatches() const { return m_text; }
    MarkChoice *markChoice() const { return m_mark; }
    QPushButton *btCountry() const { return m_country; }
    QLabel *lblCountry() const { return m_countryName; }

    void accept() override;
    void blockCountry();

protected:
    void showEvent(QShowEvent *event) override;

private:
    SenderRule current() const;
    void applyVisibility();

    // Shows the check error when OK is pressed on a rule that fails its check.
    UserPrompter &m_prompter;
    QComboBox *m_field = nullptr;
    QComboBox *m_condition = nullptr;
    QComboBox *m_text = nullptr;
    MarkChoice *m_mark = nullptr;
    QPushButton *m_country = nullptr;
    QLabel *m_countryName = nullptr;
    SenderRule m_values;
};

} // namespace tarnwell
