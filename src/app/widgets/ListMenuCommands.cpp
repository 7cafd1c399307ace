/*
 * Runs the message list's right-click commands. connectTo() hooks each action to its method and
 * calls provide(), after which MainActions enables it. Each command stops the alarm and holds a
 * pause of automatic checking for as long as the method runs, modal dialogs included. It then
 * reads the selection through the Parts callback and returns early when it is empty. The quick-add
 * commands change the rule tables and then mark the list again, saving first when something was
 * added.
 */
#include "ListMenuCommands.h"

#include "MainActions.h"
#include "TfrmMarkForDeletion.h"

#include "app/ApplicationContext.h"
#include "classify/pipeline/ExplainMessage.h"
#include "mail/BodyDownload.h"
#include "mail/ViewerTexts.h"
#include "mail/marks/MarkCommands.h"
#include "mail/marks/MarkCommandsWindow.h"
#include "mail/marks/QuickAdd.h"
#include "message/MimeTextBody.h"
#include "platform/ByteText.h"
#include "platform/UserPrompter.h"
#include "platform/pop3/Pop3Client.h"

#include <QAction>

namespace tarnwell {

namespace {

// Turns each raw line into display text, one string per line, for joining with newlines.
QStringList displayLines(const QList<QByteArray> &lines)
{
    QStringList result;
    result.reserve(lines.size());
    for (const QByteArray &line : lines)
        result.append(displayText(line));
    return result;
}

} // namespace

ListMenuCommands::ListMenuCommands(const Parts &parts, QObject *parent) : QObject(parent), m_parts(parts) {}

void ListMenuCommands::connectTo(MainActions &actions)
{
    // The action is connected before provide(), so it is already wired when update() enables it.
    const auto hook = [this, &actions](QAction *action, void (ListMenuCommands::*command)()) {
        connect(action, &QAction::triggered, this, command);
        actions.provide(action);
    };
    hook(actions.whyMarked(), &ListMenuCommands::Why1Click);
    hook(actions.addSenderDomains(), &ListMenuCommands::Addselectedsendersdomaintospamlist1Click);
    hook(actions.addMessages(), &ListMenuCommands::AddtoSPAMlist1Click);
    hook(actions.addCountry(), &ListMenuCommands::Addcountrytospamlist1Click);
    hook(actions.addExceptions(), &ListMenuCommands::AddtoExceptions1Click);
    hook(actions.viewHeaders(), &ListMenuCommands::ViewHeader1Click);
    hook(actions.viewBody(), &ListMenuCommands::ViewMessages1Click);
}

QList<int> ListMenuCommands::selectedOrSay()
{
    const QList<int> rows = m_parts.selectedRows();
    if (rows.isEmpty())
        m_parts.marks.NadaSelected();
    return rows;
}

int ListMenuCommands::firstSelected()
{
    const QList<int> rows = selectedOrSay();
    if (rows.isEmpty())
        return -1;
    // With several rows the user is told, and the first in list order is still used.
    if (rows.size() > 1)
        m_parts.prompter.information(ViewerTexts::kMoreThanOne);
    return rows.first();
}

void ListMenuCommands::showViewer(TfrmViewHeader::Mode mode, const QString &text)
{
    TfrmViewHeader viewer(m_parts.dialogParent);
    viewer.setContents(mode, text);
    viewer.exec();
}

void ListMenuCommands::Why1Click()
{
    m_parts.window.stopAlarm();
    // The pause is held only for its lifetime: checking stays held until return, through the modal
    // viewer. It is taken before the selection test, so even an empty selection pauses briefly.
    const AutomaticChecking::Pause pause = m_parts.context.schedule().automaticChecking().pause();
    const int row = firstSelected();
    if (row < 0)
        return;
    const QList<QByteArray> reasons = explainMessage(m_parts.context.rules().classifier(), row);
    showViewer(TfrmViewHeader::Mode::Reasons, displayLines(reasons).join(QLatin1Char('\n')));
}

void ListMenuCommands::ViewHeader1Click()
{
    m_parts.window.stopAlarm();
    const AutomaticChecking::Pause pause = m_parts.context.schedule().automaticChecking().pause();
    const QList<int> rows = selectedOrSay();
    if (rows.isEmpty())
        return;
    const QList<QByteArray> lines =
        ViewerTexts::headerBlocks(m_parts.context.mail().list(), m_parts.context.mail().client().headers(), rows);
    showViewer(TfrmViewHeader::Mode::Headers, displayLines(lines).join(QLatin1Char('\n')));
}

void ListMenuCommands::ViewMessages1Click()
{
    m_parts.window.stopAlarm();
    const AutomaticChecking::Pause pause = m_parts.context.schedule().automaticChecking().pause();
    const int row = firstSelected();
    if (row < 0)
        return;
    MailSession &mail = m_parts.context.mail();
    // The download runs through the shared server operation and may be refused or may not finish.
    BodyDownload download({mail.serverOperation(), mail.client(), mail.list(), m_parts.prompter});
    const BodyDownload::Outcome outcome = download.download(row);
    // Anything but Done shows no viewer.
    if (outcome.result != OperationOutcome::Result::Done) {
        // A refusal other than the user's No has its reason to tell.
        if (outcome.result == OperationOutcome::Result::Refused && !outcome.message.isEmpty())
            m_parts.prompter.error(outcome.message);
        return;
    }
    // The body is read back from the file the download wrote.
    showViewer(TfrmViewHeader::Mode::Body, readTextBody(outcome.path).text);
}

void ListMenuCommands::addPerSender(int (*add)(RuleTables &, const MessageListModel &, QList<int>))
{
    m_parts.window.stopAlarm();
    const AutomaticChecking::Pause pause = m_parts.context.schedule().automaticChecking().pause();
    const QList<int> rows = selectedOrSay();
    if (rows.isEmpty())
        return;
    // The tables are saved after each call, whatever count add returns.
    add(m_parts.context.rules().ruleTables(), m_parts.context.mail().list(), rows);
    afterAdding(true);
}

void ListMenuCommands::Addselectedsendersdomaintospamlist1Click()
{
    addPerSender(QuickAdd::addSenderDomains);
}

void ListMenuCommands::Addcountrytospamlist1Click()
{
    addPerSender(QuickAdd::addCountries);
}

void ListMenuCommands::AddtoExceptions1Click()
{
    addPerSender(QuickAdd::addExceptions);
}

void ListMenuCommands::AddtoSPAMlist1Click()
{
    m_parts.window.stopAlarm();
    const AutomaticChecking::Pause pause = m_parts.context.schedule().automaticChecking().pause();
    const QList<int> rows = selectedOrSay();
    if (rows.isEmpty())
        return;
    // The dialog lists the selected messages; what is added comes from its rows and the option
    // chosen in it.
    TfrmMarkForDeletion dialog(m_parts.dialogParent);
    dialog.setRows(QuickAdd::dialogRows(m_parts.context.mail().list(), rows));
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    if (confirmed)
        QuickAdd::addDialogRows(m_parts.context.rules().ruleTables(), dialog.choice(), dialog.rows());
    // Marking runs again even after Cancel; only the save depends on the answer.
    afterAdding(confirmed);
}

void ListMenuCommands::afterAdding(bool save)
{
    if (save)
        m_parts.context.rules().save();
    m_parts.marks.markAgain();
}

} // namespace tarnwell
