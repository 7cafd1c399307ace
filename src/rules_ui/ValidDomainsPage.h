#pragma once

#include <QWidget>

class QCheckBox;

namespace tarnwell {

class CounterPanel;
class MarkChoice;
class UserPrompter;
struct SpamOptions;

// "Valid Domains": the MX lookup of sender domains, its mark and its counter.
class ValidDomainsPage : public QWidget
{
    Q_OBJECT
public:
    ValidDomainsPage(SpamOptions &options, UserPrompter &prompter, QWidget *parent = nullptr);

    void showOptions();
    QCheckBox *cbValid() const { return m_valid; }
    QWidget *panel() const { return m_panel; }
    MarkChoice *markChoice() const { return m_mark; }
    CounterPanel *counter() const { return m_counter; }

private:
    SpamOptions &m_options;
    QCheckBox *m_valid = nullptr;
    QWidget *m_panel = nullptr;
    MarkChoice *m_mark = nullptr;
    CounterPanel *m_counter = nullptr;
};

} // namespace tarnwell
