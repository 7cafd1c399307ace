#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace tarnwell {

struct GeneralOptions;

// "Mail program": the path of the user's mail program. Finding and launching it
// arrive with the mail program detection; until then those two buttons are off.
class MailProgramPage : public QWidget
{
    Q_OBJECT
public:
    explicit MailProgramPage(QWidget *parent = nullptr);

    void showOptions(const GeneralOptions &options);
    void storeInto(GeneralOptions &options) const;

    QLineEdit *edMail() const { return m_mail; }
    QPushButton *btFind() const { return m_find; }
    QPushButton *btLaunch() const { return m_launch; }
    QPushButton *btClearPath() const { return m_clear; }

    // What "Clear mail path" leaves: detection is not run again.
    static constexpr const char *kBlank = "<blank>";

private:
    QLineEdit *m_mail = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_launch = nullptr;
    QPushButton *m_clear = nullptr;
};

} // namespace tarnwell
