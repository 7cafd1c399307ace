/*
 * Declares the Non-English options page. It holds a reference to the caller's SpamOptions, so each
 * change on the page lands there at once, and those options must outlive the page. showOptions
 * refreshes the controls from the options, and setSensitivity opens the sensitivity dialog for the
 * stored options path.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace tarnwell {

class CounterPanel;
class MarkChoice;
class UserPrompter;
struct SpamOptions;

// "Non-English": the check for non-English characters, its mark, its counter and
// the sensitivity.
class NonEnglishPage : public QWidget
{
    Q_OBJECT
public:
    NonEnglishPage(SpamOptions &options, const QString &optionsPath, UserPrompter &prompter, QWidget *parent = nullptr);

    void showOptions();
    void setSensitivity();

    QCheckBox *cbAscii() const { return m_ascii; }
    QWidget *panel() const { return m_panel; }
    MarkChoice *markChoice() const { return m_mark; }
    CounterPanel *counter() const { return m_counter; }
    QPushButton *btSensitivity() const { return m_sensitivity; }

private:
    SpamOptions &m_options;
    QString m_optionsPath;
    QCheckBox *m_ascii = nullptr;
    QWidget *m_panel = nullptr;
    MarkChoice *m_mark = nullptr;
    CounterPanel *m_counter = nullptr;
    QPushButton *m_sensitivity = nullptr;
};

} // namespace tarnwell
