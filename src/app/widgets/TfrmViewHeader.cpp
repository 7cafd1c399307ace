/*
 * A fixed-size, read-only text viewer with a bold title, a plain text area and an OK button that
 * accepts the dialog. setContents sets the title from the mode and replaces the text. It then
 * scrolls back to the top and puts focus on OK, so Enter closes the viewer. The list overload
 * joins its lines and hands them to the text overload.
 */
#include "TfrmViewHeader.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwell {

TfrmViewHeader::TfrmViewHeader(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmViewHeader"));
    setWindowTitle(tr("View Selected Headers"));
    setFixedSize(kClientWidth, kClientHeight);

    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("lbTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);

    m_memo = new QPlainTextEdit;
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    // Called by the title above it, which changes with what is shown.
    m_title->setBuddy(m_memo);
    // Although the area is read-only, the text can still be selected by mouse or keyboard and so
    // copied.
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With wrapping off, each header line stays on one row and long lines scroll sideways.
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The style hint lets Qt fall back to another sans-serif font where this family is missing;
    // the pixel size keeps the text 13 pixels high whatever the screen's DPI.
    QFont text(QStringLiteral("MS Sans Serif"));
    text.setStyleHint(QFont::SansSerif);
    text.setPixelSize(13);
    m_memo->setFont(text);

    m_ok = new QPushButton(tr("OK"));
    m_ok->setObjectName(QStringLiteral("btOK"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_memo, 1);
    layout->addLayout(buttons);
}

QString TfrmViewHeader::title(Mode mode)
{
    switch (mode) {
    case Mode::Headers:
        return QStringLiteral("Contents of selected e-mail headers");
    case Mode::Reasons:
        return QStringLiteral("Reasons that e-mail is marked or not marked");
    case Mode::Body:
        return QStringLiteral("Contents of e-mail");
    }
    // Reached only for a value outside the three enumerators; it gives an empty title.
    return {};
}

void TfrmViewHeader::setContents(Mode mode, const QStringList &lines)
{
    // The lines {"A", "B"} become "A\nB"; an empty list gives empty text.
    setContents(mode, lines.join(QLatin1Char('\n')));
}

void TfrmViewHeader::setContents(Mode mode, const QString &text)
{
    m_title->setText(title(mode));
    m_memo->setPlainText(text);
    // Moving the cursor to the start makes each new content open at its top, even if earlier
    // contents had been scrolled down.
    m_memo->moveCursor(QTextCursor::Start);
    m_ok->setFocus();
}

} // namespace tarnwell
