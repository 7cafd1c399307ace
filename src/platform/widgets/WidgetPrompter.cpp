/*
 * Shows the application's questions and messages with standard Qt dialogs, each parented to
 * m_parent. Texts from outside pass through printableText before they are shown.
 */
#include "WidgetPrompter.h"

#include "platform/PrintableText.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QCoreApplication>
#include <QMessageBox>

namespace tarnwell {

namespace {
// The message boxes' caption.
QString title()
{
    // The caption is translated in the prompter's context, so every dialog shares one title.
    return QCoreApplication::translate("tarnwell::WidgetPrompter", "Tarnwell");
}
}

// Confirmation has no box of its own and is shown like Information.
void WidgetPrompter::message(Kind kind, const QString &shownText)
{
    // Error texts carry what servers sent; their control characters are no layout of ours.
    const QString text = printableText(shownText);
    switch (kind) {
    case Kind::Error:
        QMessageBox::critical(m_parent, title(), text);
        break;
    case Kind::Warning:
        QMessageBox::warning(m_parent, title(), text);
        break;
    case Kind::Information:
    case Kind::Confirmation:
        QMessageBox::information(m_parent, title(), text);
        break;
    }
}

// Only a Yes click counts as consent; any other answer returns false.
bool WidgetPrompter::confirm(const QString &text)
{
    return QMessageBox::question(m_parent, title(), printableText(text), QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

// Cancel gives nullopt, which callers can tell apart from an accepted empty line.
std::optional<QString> WidgetPrompter::inputLine(const QString &caption, const QString &prompt,
                                                 const QString &initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

// An empty path means the user cancelled; the save variant below behaves the same.
QString WidgetPrompter::openFileName(const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(m_parent, caption, folder, filter);
}

QString WidgetPrompter::saveFileName(const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getSaveFileName(m_parent, caption, folder, filter);
}

} // namespace tarnwell
