#pragma once

#include "classify/rules/RuleTable.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace tarnwell {

class RuleEditorLauncher;
class RuleTableModel;
class RuleTableView;
class SettingsStore;
class UserPrompter;

// One of the four rule table pages: the explanation, the count, the table and its
// buttons. Every change goes straight into the working table.
class RuleTablePage : public QWidget
{
    Q_OBJECT
public:
    struct Setup
    {
        QString explanation;
        QString countWord;     // "Conditions" or "Exceptions"
        QString printTitle;
        QString importTitle;   // empty: no "I&mport"
        QString widthsSection; // where the column widths are stored
    };

    RuleTablePage(RuleTable &table, const Setup &setup, std::unique_ptr<RuleEditorLauncher> editor,
                  UserPrompter &prompter, QWidget *parent = nullptr);
    ~RuleTablePage() override;

    // What a screen reader calls the page's table.
    static QString tableName(RuleTableKind kind);

    RuleTable &table() { return m_table; }
    RuleTableModel *model() const { return m_model; }
    RuleTableView *view() const { return m_view; }
    QLabel *countLabel() const { return m_count; }
    QPushButton *btInsert() const { return m_insert; }
    QPushButton *btDelete() const { return m_delete; }
    QPushButton *btEdit() const { return m_edit; }
    QPushButton *btPrint() const { return m_print; }
    QPushButton *btImport() const { return m_import; }
    QToolButton *btUp() const { return m_up; }
    QToolButton *btDown() const { return m_down; }
    // Room below the table for a page's own controls.
    QVBoxLayout *extraArea() const { return m_extra; }

    // The table changed outside the page: show it again.
    void reload();
    void updateCount();
    void readColumnWidths(const SettingsStore &settings);
    void storeColumnWidths(SettingsStore &settings) const;

    void insertRule();
    void editRule();
    void deleteRule();
    void moveRule(int delta);
    // The print setup dialog, then the table.
    void printTable();
    void printTo(QPrinter &printer) const;
    void importRules();

Q_SIGNALS:
    void countsChanged();
    // An import was confirmed or cancelled: everything is to be saved at once.
    void importFinished();

private:
    RuleTable &m_table;
    Setup m_setup;
    std::unique_ptr<RuleEditorLauncher> m_editor;
    UserPrompter &m_prompter;
    RuleTableModel *m_model = nullptr;
    RuleTableView *m_view = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_insert = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_import = nullptr;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
    QVBoxLayout *m_extra = nullptr;
};

} // namespace tarnwell
