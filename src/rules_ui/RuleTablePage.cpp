/*
 * Builds one rule table page around a RuleTableModel on the caller's table: a note, the view with
 * a space for extra controls below it, a count and a column of buttons. Insert and Edit open the
 * RuleEditorLauncher first and touch the table only after OK, writing the editor's row into it.
 * Delete and the arrows change the table at once. Each change is made with the row commands,
 * followed by a model reload and a reselect, because the reset drops the view's selection. Column
 * widths are read from and stored to settings, and the count is refreshed after anything that adds
 * or removes rows.
 */
#include "RuleTablePage.h"

#include "DialogParts.h"
#include "ImportDialog.h"
#include "RuleEditorLauncher.h"
#include "RuleTableModel.h"
#include "RuleTablePrinter.h"
#include "RuleTableView.h"

#include "classify/rules/ImportedLines.h"
#include "classify/rules/RuleRowCommands.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompter.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

const QString kNothingSelected = QStringLiteral("Error: nothing selected to edit");

// Widths until the user's own are stored: room for the picture, the words and the counts.
int defaultWidth(RuleTableKind kind, int column)
{
    if (column == imageColumn(kind))
        return 28;
    if (column == hitsColumn(kind))
        return 56;
    const QList<int> widths = kind == RuleTableKind::WhiteList ? QList<int>{120, 130, 200, 56}
                              : kind == RuleTableKind::Sender  ? QList<int>{0, 110, 130, 180, 50}
                                                               : QList<int>{0, 150, 220, 50, 50};
    // Columns past the end of the list get 80. For example, white-list column 2 gets 200 and
    // column 6 gets 80.
    return widths.value(column, 80);
}

} // namespace

RuleTablePage::RuleTablePage(RuleTable &table, const Setup &setup, std::unique_ptr<RuleEditorLauncher> editor,
                             UserPrompter &prompter, QWidget *parent)
    : QWidget(parent), m_table(table), m_setup(setup), m_editor(std::move(editor)), m_prompter(prompter)
{
    auto *layout = new QGridLayout(this);
    layout->addWidget(noteLabel(setup.explanation), 0, 0, 1, 2);

    auto *table_ = new QVBoxLayout;
    m_model = new RuleTableModel(m_table, this);
    m_view = new RuleTableView;
    m_view->setRuleModel(m_model);
    m_view->setAccessibleName(tableName(m_table.kind()));
    if (m_table.kind() == RuleTableKind::WhiteList)
        m_view->setColumnHidden(gridColumnCount(RuleTableKind::WhiteList) - 1, true);
    table_->addWidget(m_view, 1);
    m_extra = new QVBoxLayout;
    table_->addLayout(m_extra);
    layout->addLayout(table_, 1, 0);

    auto *buttons = new QVBoxLayout;
    m_count = new QLabel;
    m_count->setAlignment(Qt::AlignHCenter);
    QFont big = m_count->font();
    big.setBold(true);
    m_count->setFont(big);
    auto *word = new QLabel(setup.countWord);
    m_count->setAccessibleDescription(setup.countWord);
    word->setAlignment(Qt::AlignHCenter);
    buttons->addWidget(m_count);
    buttons->addWidget(word);
    m_insert = new QPushButton(tr("&Insert"));
    m_delete = new QPushButton(tr("&Delete"));
    m_edit = new QPushButton(tr("&Edit"));
    m_print = new QPushButton(tr("&Print"));
    for (QPushButton *button : {m_insert, m_delete, m_edit, m_print})
        buttons->addWidget(button);
    // Without an import title m_import stays null, so btImport() can return nullptr.
    if (!setup.importTitle.isEmpty()) {
        m_import = new QPushButton(tr("I&mport"));
        buttons->addWidget(m_import);
        connect(m_import, &QPushButton::clicked, this, &RuleTablePage::importRules);
    }
    auto *arrows = new QHBoxLayout;
    m_up = new QToolButton;
    m_up->setArrowType(Qt::UpArrow);
    m_up->setToolTip(tr("Move item up one row"));
    m_up->setAccessibleName(tr("Move up"));
    m_down = new QToolButton;
    m_down->setArrowType(Qt::DownArrow);
    m_down->setToolTip(tr("Move item down one row"));
    m_down->setAccessibleName(tr("Move down"));
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    buttons->addLayout(arrows);
    buttons->addStretch();
    layout->addLayout(buttons, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);

    connect(m_insert, &QPushButton::clicked, this, &RuleTablePage::insertRule);
    connect(m_delete, &QPushButton::clicked, this, &RuleTablePage::deleteRule);
    connect(m_edit, &QPushButton::clicked, this, &RuleTablePage::editRule);
    connect(m_print, &QPushButton::clicked, this, &RuleTablePage::printTable);
    connect(m_up, &QToolButton::clicked, this, [this] { moveRule(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { moveRule(1); });
    connect(m_view, &RuleTableView::editRequested, this, &RuleTablePage::editRule);
    connect(m_view, &RuleTableView::deleteRowRequested, this, &RuleTablePage::deleteRule);
    updateCount();
}

RuleTablePage::~RuleTablePage() = default;

QString RuleTablePage::tableName(RuleTableKind kind)
{
    switch (kind) {
    case RuleTableKind::Subject:
        return tr("Subject rules");
    case RuleTableKind::Header:
        return tr("Header rules");
    case RuleTableKind::Sender:
        return tr("Sender rules");
    case RuleTableKind::WhiteList:
        return tr("White list");
    }
    return {};
}

void RuleTablePage::reload()
{
    // The current rule row is taken before the reset clears the selection.
    const int row = m_view->currentRuleRow();
    m_model->reload();
    if (row > 0)
        m_view->selectRuleRow(std::min(row, m_table.ruleRowCount()));
    updateCount();
}

void RuleTablePage::updateCount()
{
    m_count->setText(QString::number(m_table.ruleRowCount()));
}

void RuleTablePage::readColumnWidths(const SettingsStore &settings)
{
    for (int column = 0; column < m_table.columnCount(); ++column) {
        const int width = settings.integer(m_setup.widthsSection, QStringLiteral("col%1").arg(column), 0);
        // A stored width of 0 or less, or a missing one, falls back to the page's default width.
        m_view->horizontalHeader()->resizeSection(column, width > 0 ? width : defaultWidth(m_table.kind(), column));
    }
}

void RuleTablePage::storeColumnWidths(SettingsStore &settings) const
{
    for (int column = 0; column < m_table.columnCount(); ++column) {
        // Hidden columns are skipped, so their collapsed size never overwrites a stored width.
        if (!m_view->isColumnHidden(column))
            settings.setInteger(m_setup.widthsSection, QStringLiteral("col%1").arg(column),
                                m_view->horizontalHeader()->sectionSize(column));
    }
}

void RuleTablePage::insertRule()
{
    // The editor runs before any row exists, so Cancel leaves the table untouched.
    if (!m_editor->open(window(), m_table, 0))
        return;
    // The new row is placed relative to the current selection, and the returned index is where the
    // editor's values go.
    const int row = insertRowAt(m_table, m_view->currentRuleRow());
    m_editor->writeRow(m_table, row);
    m_model->reload();
    m_view->selectRuleRow(row);
    updateCount();
    Q_EMIT countsChanged();
}

void RuleTablePage::editRule()
{
    const int row = m_view->currentRuleRow();
    // A row whose first rule column is empty counts as nothing selected, as does having no row
    // selected.
    if (row < 1 || m_table.cell(row, 1).isEmpty()) {
        // The sender page has always shown this one as a plain message.
        m_prompter.message(m_table.kind() == RuleTableKind::Sender ? UserPrompter::Kind::Information
                                                                   : UserPrompter::Kind::Error,
                           kNothingSelected);
        return;
    }
    // Passing the row makes the launcher preset the editor from it and treat this as an edit, not
    // an insert.
    if (!m_editor->open(window(), m_table, row))
        return;
    m_editor->writeRow(m_table, row);
    m_model->reload();
    m_view->selectRuleRow(row);
}

void RuleTablePage::deleteRule()
{
    const int row = m_view->currentRuleRow();
    // With no selection there is nothing to delete, and no signal is sent.
    if (row < 1)
        return;
    deleteRuleRow(m_table, row);
    m_model->reload();
    // The row that moved up into the deleted one's place is selected; if the last row was deleted,
    // the new last row is selected.
    m_view->selectRuleRow(std::min(row, m_table.ruleRowCount()));
    updateCount();
    Q_EMIT countsChanged();
}

void RuleTablePage::moveRule(int delta)
{
    const int row = m_view->currentRuleRow();
    if (row < 1)
        return;
    // moveRuleRow returns the row's new position, and the selection follows the row there.
    const int moved = moveRuleRow(m_table, row, delta);
    m_model->reload();
    m_view->selectRuleRow(moved);
}

void RuleTablePage::printTable()
{
    QPrinter printer;
    QPrintDialog setup(&printer, window());
    if (setup.exec() != QDialog::Accepted)
        return;
    printTo(printer);
}

void RuleTablePage::printTo(QPrinter &printer) const
{
    printRuleTable(printer, m_table, m_setup.printTitle);
}

void RuleTablePage::importRules()
{
    ImportDialog dialog(window());
    dialog.setTitle(m_setup.importTitle);
    // Only a confirmed import changes the table; the count and both signals follow in either case.
    if (dialog.exec() == QDialog::Accepted) {
        importLines(m_table, dialog.lines());
        m_model->reload();
    }
    updateCount();
    Q_EMIT importFinished();
    Q_EMIT countsChanged();
}

} // namespace tarnwell
