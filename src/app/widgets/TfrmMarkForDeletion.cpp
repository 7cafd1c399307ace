/*
 * Builds the modal "Mark e-mail for deletion" dialog: a grid with a fixed number of rows and three
 * columns (subject, sender, real name), plus three check boxes that start checked. setRows fills
 * the grid from raw header bytes, and each cell remembers the bytes it was filled with. After the
 * dialog closes, rows reads every grid row back and choice reports the three boxes. For an
 * unedited cell, rows returns the remembered bytes unchanged; for an edited cell, it converts the
 * new text with storedBytes.
 */
#include "TfrmMarkForDeletion.h"

#include "platform/ByteText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

// The column indices follow the header labels and the field order of a DialogRow, as setRows and
// rows both use it.
enum Column { Subject, From, RealName };

// A cell keeps the bytes it was filled with, so that a header value in another
// charset is added as it came unless the user edits it.
constexpr int kBytesRole = Qt::UserRole;

// The cell shows displayText of the bytes and keeps the bytes themselves under kBytesRole; rows
// later compares the shown text against them to tell whether the user edited the cell.
QTableWidgetItem *byteCell(const QByteArray &bytes)
{
    auto *item = new QTableWidgetItem(displayText(bytes));
    item->setData(kBytesRole, bytes);
    return item;
}

// All three boxes start checked, so choice reports every kind of rule until the user clears one.
QCheckBox *checkedBox(const QString &caption, const QString &name)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setChecked(true);
    return box;
}

} // namespace

TfrmMarkForDeletion::TfrmMarkForDeletion(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMarkForDeletion"));
    setWindowTitle(tr("Mark e-mail for deletion"));
    setModal(true);

    auto *heading = new QLabel(tr("Mark these messages to delete"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    // The row count is fixed at QuickAdd::kDialogRows. setRows drops messages beyond it, and rows
    // always returns exactly that many rows.
    m_grid = new QTableWidget(QuickAdd::kDialogRows, 3);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setAccessibleName(tr("Selected messages"));
    // Arrows move between cells; Tab goes on to the check boxes.
    m_grid->setTabKeyNavigation(false);
    m_grid->setHorizontalHeaderLabels({tr("Subject"), tr("From"), tr("Real name")});
    m_grid->horizontalHeader()->setSectionResizeMode(Subject, QHeaderView::Stretch);
    m_grid->setColumnWidth(From, 170);
    m_grid->setColumnWidth(RealName, 130);
    // Each row is the font height plus 6 pixels high, e.g. 19 pixels for a 13-pixel font.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // Typing, F2 or a click edits a cell; merely moving onto one does not, so that
    // Tab, which inside an open cell goes to the next cell, can leave the table.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);

    m_subject = checkedBox(tr("Always &delete mail with these particular subject headings"),
                           QStringLiteral("cbSubject"));
    m_from = checkedBox(tr("&Always delete mail from these particular senders"), QStringLiteral("cbFrom"));
    m_names = checkedBox(tr("&Always delete mail with these real names"), QStringLiteral("cbNames"));

    m_ok = new QPushButton(tr("OK"));
    m_ok->setObjectName(QStringLiteral("btOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("btCancel"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_subject);
    layout->addWidget(m_from);
    layout->addWidget(m_names);
    layout->addLayout(buttons);
    // In the fixed 600 by 420 size, the subject column stretches over whatever the From (170) and
    // Real name (130) columns leave.
    setFixedSize(600, 420);
}

void TfrmMarkForDeletion::setRows(const QList<QuickAdd::DialogRow> &rows)
{
    // clearContents removes the items but keeps the row count, so rows not filled this time have
    // no item and read back as empty byte arrays.
    m_grid->clearContents();
    // Filling stops at whichever is shorter, the list or the grid: three messages fill rows 0 to
    // 2, and the rest stay empty.
    for (int row = 0; row < rows.size() && row < m_grid->rowCount(); ++row) {
        const QuickAdd::DialogRow &message = rows.at(row);
        m_grid->setItem(row, Subject, byteCell(message.subject));
        m_grid->setItem(row, From, byteCell(message.from));
        m_grid->setItem(row, RealName, byteCell(message.realName));
    }
}

QList<QuickAdd::DialogRow> TfrmMarkForDeletion::rows() const
{
    const auto cell = [this](int row, int column) {
        const QTableWidgetItem *item = m_grid->item(row, column);
        if (!item)
            return QByteArray();
        const QByteArray original = item->data(kBytesRole).toByteArray();
        // If the text still equals displayText of the stored bytes, those bytes come back as they
        // were, so a header in another charset is not re-encoded; only text the user changed goes
        // through storedBytes.
        return item->text() == displayText(original) ? original : storedBytes(item->text());
    };
    QList<QuickAdd::DialogRow> result;
    for (int row = 0; row < m_grid->rowCount(); ++row)
        result.append({cell(row, Subject), cell(row, From), cell(row, RealName)});
    return result;
}

MarkForDeletionChoice TfrmMarkForDeletion::choice() const
{
    // The flags are given in the order subject, sender, real name, matching the three check boxes.
    return {m_subject->isChecked(), m_from->isChecked(), m_names->isChecked()};
}

} // namespace tarnwell
