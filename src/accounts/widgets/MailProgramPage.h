#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

namespace tarnwell {

class UserPrompter;
struct GeneralOptions;

// "Mail program": the path of the user's mail program. Find opens the mail program
// chooser, whose result replaces the path (also when empty); "Launch mail program"
// runs the main window's launch command on the path as it stands in the box.
class MailProgramPage : public QWidget
{
    Q_OBJECT
public:
    using Launch = std::function<void(const QString &mailer)>;

    explicit MailProgramPage(UserPrompter &prompter, Launch launch = {}, QWidget *parent = nullptr);

    // Find: the chooser, then its result into the box when it closed with OK.
    void btFindClick();

    void showOptions(const GeneralOptions &options);
    void storeInto(GeneralOptions &options) const;

    QLineEdit *edMail() const { return m_mail; }
    QPushButton *btFind() const { return m_find; }
    QPushButton *btLaunch() const { return m_launch; }
    QPushButton *btClearPath() const { return m_clear; }

private:
    UserPrompter &m_prompter;
    Launch m_launchCommand;
    QLineEdit *m_mail = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_launch = nullptr;
    QPushButton *m_clear = nullptr;
};

} // namespace tarnwell
