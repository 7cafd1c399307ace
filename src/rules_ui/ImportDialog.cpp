/*
 * Builds the keyword import dialog: a title label, a plain-text box taking one entry per line, a
 * note, and OK and Cancel buttons. OK runs the overridden accept, which turns the box text into
 * the list that lines() returns and then closes. Cancel closes without touching that list.
 * setTitle only replaces the label text, so one dialog serves whichever list the caller names.
 */
#include "ImportDialog.h"

#include "DialogParts.h"

#include "classify/rules/ImportedLines.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tarnwell {

ImportDialog::ImportDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmImport"));
    setWindowTitle(tr("Import new keywords"));
    auto *layout = new QVBoxLayout(this);
    m_title = titleLabel(tr("Import spam keywords"));
    layout->addWidget(m_title);
    m_box = new QPlainTextEdit;
    m_box->setMinimumSize(380, 200);
    // One keyword a line: Tab moves on rather than typing into the list.
    m_box->setTabChangesFocus(true);
    // The label is the box's buddy, so the label's keyboard shortcut moves focus into the box.
    m_title->setBuddy(m_box);
    layout->addWidget(m_box);
    layout->addWidget(noteLabel(tr(
        "A quick way to enter new SPAM subject keywords is to paste them into the box above or type them in.  They "
        "should be entered one per line.  This will allow you to quickly expand the number of keywords that Tarnwell "
        "searches for.")));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &ImportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ImportDialog::setTitle(const QString &title)
{
    m_title->setText(title);
}

void ImportDialog::accept()
{
    const QString text = m_box->toPlainText();
    // An empty box gives no lines at all, because QString::split on an empty string would return
    // one empty entry.
    m_lines = text.isEmpty() ? QStringList() : withoutNeighbouringDuplicates(text.split(QLatin1Char('\n')));
    // The box is rewritten with the kept lines, so it shows exactly what lines() will return.
    m_box->setPlainText(m_lines.join(QLatin1Char('\n')));
    QDialog::accept();
}

} // namespace tarnwell
