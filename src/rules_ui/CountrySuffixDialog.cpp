/*
 * Lists the entries from countryEntries() in a two-column tree, each split at a tab into
 * abbreviation and country. OK or a double click turns the current entry into a CountrySuffix
 * through countryOfEntry. The list is refilled on every show, which moves the current item back to
 * the first row.
 */
#include "CountrySuffixDialog.h"

#include "DialogParts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarnwell {

CountrySuffixDialog::CountrySuffixDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmInternet"));
    setWindowTitle(tr("Internet WWW Country Suffixes"));
    auto *layout = new QVBoxLayout(this);
    m_list = new QTreeWidget;
    m_list->setRootIsDecorated(false);
    m_list->setAccessibleName(tr("Country suffixes"));
    m_list->setHeaderLabels({tr("Abbreviation"), tr("Country")});
    m_list->header()->resizeSection(0, 90);
    m_list->setMinimumSize(360, 300);
    layout->addWidget(m_list);
    layout->addWidget(noteLabel(
        tr("You may block e-mail from a particular country by selecting one from the list above.")));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CountrySuffixDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CountrySuffixDialog::accept);
    layout->addWidget(buttons);
    fill();
}

void CountrySuffixDialog::fill()
{
    m_list->clear();
    for (const QString &entry : countryEntries()) {
        // The whole entry is stored in UserRole, so accept parses the original string rather than
        // the column texts.
        auto *item = new QTreeWidgetItem(m_list, entry.split(QLatin1Char('\t')));
        item->setData(0, Qt::UserRole, entry);
    }
    // With no entries, topLevelItem(0) is null, no item becomes current, and accept leaves the
    // dialog open.
    m_list->setCurrentItem(m_list->topLevelItem(0));
}

void CountrySuffixDialog::showEvent(QShowEvent *event)
{
    fill();
    QDialog::showEvent(event);
}

void CountrySuffixDialog::accept()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    // With no current item, accept returns without closing, and the chosen suffix keeps its
    // previous value.
    if (!item)
        return;
    m_chosen = countryOfEntry(item->data(0, Qt::UserRole).toString());
    QDialog::accept();
}

} // namespace tarnwell
