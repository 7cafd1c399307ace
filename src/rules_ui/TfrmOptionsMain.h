#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QTabWidget;

namespace tarnwell {

class BlackListPage;
class DataFolder;
class KnownList;
class MailboxList;
class NonEnglishPage;
class RuleTablePage;
class SettingsStore;
class SizePage;
class SpellingPage;
class UserPrompter;
class ValidDomainsPage;
struct RuleTables;
struct SpamOptions;

// "Spam Settings": created once at start and kept for the run. Its pages show and
// edit the working copy of the rule tables, the spam options and the blacklist that
// the classifier reads. OK saves; Cancel drops every change since the last save; the
// close box does neither.
class TfrmOptionsMain : public QDialog
{
    Q_OBJECT
public:
    struct Parts
    {
        RuleTables &tables;
        SpamOptions &options;
        KnownList &knownList;
        const MailboxList &mailboxes;
        const DataFolder &folder;
        SettingsStore &settings; // column widths
        UserPrompter &prompter;
        std::function<bool()> readSettings; // loads the working copy from the files
        std::function<void()> saveSettings; // writes it
    };

    explicit TfrmOptionsMain(const Parts &parts, QWidget *parent = nullptr);
    ~TfrmOptionsMain() override;

    QTabWidget *pages() const { return m_pages; }
    RuleTablePage *subjectPage() const { return m_subject; }
    RuleTablePage *headerPage() const { return m_header; }
    RuleTablePage *senderPage() const { return m_sender; }
    RuleTablePage *whiteListPage() const { return m_whiteList; }
    SizePage *sizePage() const { return m_size; }
    BlackListPage *blackListPage() const { return m_blackList; }
    ValidDomainsPage *validDomainsPage() const { return m_validDomains; }
    NonEnglishPage *nonEnglishPage() const { return m_nonEnglish; }
    SpellingPage *spellingPage() const { return m_spelling; }
    QCheckBox *cbWhite() const { return m_whiteOnly; }

    void updateCounts();
    void help();
    // The working copy was replaced (Cancel, files changed on disk): every page shows it again.
    void showWorkingCopy();

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QList<RuleTablePage *> tablePages() const;
    void storeColumnWidths();

    Parts m_parts;
    QTabWidget *m_pages = nullptr;
    RuleTablePage *m_subject = nullptr;
    RuleTablePage *m_header = nullptr;
    RuleTablePage *m_sender = nullptr;
    RuleTablePage *m_whiteList = nullptr;
    SizePage *m_size = nullptr;
    BlackListPage *m_blackList = nullptr;
    ValidDomainsPage *m_validDomains = nullptr;
    NonEnglishPage *m_nonEnglish = nullptr;
    SpellingPage *m_spelling = nullptr;
    QCheckBox *m_whiteOnly = nullptr;
};

} // namespace tarnwell
