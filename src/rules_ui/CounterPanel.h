#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tarnwell {

class UserPrompter;

// A detection counter with its words and "Reset counter", which asks first. The
// counter is the text of a spam option, shown and reset in place.
class CounterPanel : public QWidget
{
    Q_OBJECT
public:
    CounterPanel(QString &counter, const QString &words, const QString &question, UserPrompter &prompter,
                 QWidget *parent = nullptr);

    void showCounter();
    QLabel *counterLabel() const { return m_label; }
    QPushButton *btReset() const { return m_reset; }
    // Room beside "Reset counter" for another button.
    void addButton(QPushButton *button);

private:
    QString &m_counter;
    QString m_question;
    UserPrompter &m_prompter;
    QLabel *m_label = nullptr;
    QPushButton *m_reset = nullptr;
};

} // namespace tarnwell
