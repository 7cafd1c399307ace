/*
 * Declares the subject rule dialog. Callers preset a rule, run the dialog and read values() once
 * it is accepted; the accessors expose the controls themselves.
 */
#pragma once

#include "classify/rules/SubjectRuleRow.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace tarnwell {

class MarkChoice;
class UserPrompter;

// "Subject line options": one subject rule.
class SubjectRuleDialog : public QDialog
{
    Q_OBJECT
public:
    using Values = SubjectRule;

    explicit SubjectRuleDialog(UserPrompter &prompter, QWidget *parent = nullptr);

    void preset(const SubjectRule &rule);
    // The values as accepted by OK (trimmed).
    const SubjectRule &values() const { return m_values; }

    QComboBox *cbWhat() const { return m_condition; }
    QComboBox *edMatches() const { return m_text; }
    QCheckBox *cbCase() const { return m_case; }
    MarkChoice *markChoice() const { return m_mark; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    SubjectRule current() const;
    void applyVisibility();

    // Shows the check error when OK is pressed on a rule that fails its check.
    UserPrompter &m_prompter;
    QComboBox *m_condition = nullptr;
    QComboBox *m_text = nullptr;
    QCheckBox *m_case = nullptr;
    MarkChoice *m_mark = nullptr;
    // Default-constructed until OK accepts a rule.
    SubjectRule m_values;
};

} // namespace tarnwell
