#pragma once

#include "TfrmViewHeader.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

namespace tarnwell {

class ApplicationContext;
class MainActions;
class MarkCommands;
class MarkCommandsWindow;
class MessageListModel;
struct RuleTables;
class UserPrompter;

// The commands of the message list's right-click menu: why a message is marked, the
// quick-add rules and the viewers. Each stops the alarm, holds the check tick while it
// runs and, without a selection, says so and does nothing else.
class ListMenuCommands : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        ApplicationContext &context;
        UserPrompter &prompter;
        MarkCommands &marks;
        MarkCommandsWindow &window;
        // The selected rows in the list's order.
        std::function<QList<int>()> selectedRows;
        QWidget *dialogParent;
    };

    explicit ListMenuCommands(const Parts &parts, QObject *parent = nullptr);

    // Connects each of the list menu's actions to its command and provides it.
    void connectTo(MainActions &actions);

    void Why1Click();
    void ViewHeader1Click();
    void ViewMessages1Click();
    void Addselectedsendersdomaintospamlist1Click();
    void Addcountrytospamlist1Click();
    void AddtoExceptions1Click();
    void AddtoSPAMlist1Click();

private:
    // The first selected row; none (-1) after NadaSelected; the more-than-one
    // information when several are selected.
    // The selected rows in list order; with none, the user is told so.
    QList<int> selectedOrSay();
    int firstSelected();
    void showViewer(TfrmViewHeader::Mode mode, const QString &text);
    // Saves the rule tables and judges the list again.
    void afterAdding(bool save);
    void addPerSender(int (*add)(RuleTables &, const MessageListModel &, QList<int>));

    Parts m_parts;
};

} // namespace tarnwell
