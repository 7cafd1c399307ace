/*
 * Builds the first-start panel: a bold title at one and a half times the default font size, a
 * wrapped description, and two buttons whose clicks are forwarded as setUpClicked and
 * tryDemoClicked. The panel fills its background with the palette's base colour. Its content sits
 * in one column inside margins of 24 and 20 pixels.
 */
#include "WelcomePanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwell {

WelcomePanel::WelcomePanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlWelcome"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    auto *title = new QLabel(tr("Welcome to Tarnwell"));
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    title->setFont(font);
    auto *text = new QLabel(tr(
        "Tarnwell looks into your POP3 mailbox before your mail program downloads anything, "
        "marks the junk by your rules and deletes it on the server.\n\n"
        "Set up your mailbox to begin, or try the demo first: a mailbox of forty messages, "
        "served by Tarnwell itself, with rules that catch its spam."));
    text->setWordWrap(true);

    m_setUp = new QPushButton(tr("Set up a mailbox"));
    m_setUp->setObjectName(QStringLiteral("btSetUp"));
    // Set up is the default of the two buttons.
    m_setUp->setDefault(true);
    m_tryDemo = new QPushButton(tr("Try the demo"));
    m_tryDemo->setObjectName(QStringLiteral("btTryDemo"));
    connect(m_setUp, &QPushButton::clicked, this, &WelcomePanel::setUpClicked);
    connect(m_tryDemo, &QPushButton::clicked, this, &WelcomePanel::tryDemoClicked);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_setUp);
    buttons->addWidget(m_tryDemo);
    // The stretch keeps both buttons at their natural width, packed to the left.
    buttons->addStretch(1);

    auto *column = new QVBoxLayout;
    column->addWidget(title);
    column->addSpacing(6);
    column->addWidget(text);
    column->addSpacing(12);
    column->addLayout(buttons);
    // The trailing stretch keeps the content at the top when the panel is taller than it needs.
    column->addStretch(1);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 20);
    outer->addLayout(column, 1);
}

} // namespace tarnwell
