/*
 * Builds a dialog that shows a message's subject as a label above its body, which sits in a
 * read-only, fixed-pitch text box, with a single OK button that accepts the dialog.
 */
#include "KeptMessageViewer.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tarnwell {

KeptMessageViewer::KeptMessageViewer(const QString &subject, const QString &text, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KeptMessageViewer"));
    setWindowTitle(tr("Contents of e-mail"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(subject);
    // Plain text format keeps a subject that looks like HTML from being drawn as markup.
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    m_text = new QPlainTextEdit;
    m_text->setReadOnly(true);
    m_text->setAccessibleName(windowTitle());
    m_text->setPlainText(text);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(612, 413);
}

} // namespace tarnwell
