#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tarnwell {

class UserPrompter;
struct GeneralOptions;

// "Activity Log": the log file, its naming, viewing and clearing it, the counter
// of deleted spam and how long copies of deleted messages are kept.
class ActivityLogPage : public QWidget
{
    Q_OBJECT
public:
    // openFile is the desktop's open action for a file; false when it failed.
    ActivityLogPage(UserPrompter &prompter, std::function<bool(const QString &)> openFile, QWidget *parent = nullptr);

    void showOptions(const GeneralOptions &options);
    void storeInto(GeneralOptions &options) const;

    QLineEdit *Edit1() const { return m_path; }
    QRadioButton *rbAsIs() const { return m_asIs; }
    QRadioButton *rbMonth() const { return m_month; }
    QRadioButton *rbQuarter() const { return m_quarter; }
    QPushButton *btView() const { return m_view; }
    QPushButton *btClear() const { return m_clear; }
    QPushButton *btStats() const { return m_stats; }
    QLineEdit *edCount() const { return m_count; }
    QPushButton *btReset() const { return m_reset; }
    QSpinBox *nKeepDeleted() const { return m_keepDays; }

    void btViewClick();
    void btClearClick();
    void btResetClick();
    void browseLogClick();

    static constexpr const char *kCannotOpen = QT_TR_NOOP("Unable to open log file. ");
    static constexpr const char *kReallyClear =
        QT_TR_NOOP("If you answer Yes, you will lose any statistics related to this log file. Really clear out log file?");
    static constexpr const char *kReallyReset = QT_TR_NOOP("Really reset spam counter?");

private:
    UserPrompter &m_prompter;
    std::function<bool(const QString &)> m_openFile;
    QLineEdit *m_path = nullptr;
    QRadioButton *m_asIs = nullptr;
    QRadioButton *m_month = nullptr;
    QRadioButton *m_quarter = nullptr;
    QPushButton *m_view = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_stats = nullptr;
    QLineEdit *m_count = nullptr;
    QPushButton *m_reset = nullptr;
    QSpinBox *m_keepDays = nullptr;
};

} // namespace tarnwell
