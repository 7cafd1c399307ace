/*
 * Builds the message list's right-click menu from the main window's shared command objects and
 * returns those same objects through its getters. QMenu::addAction adds each QAction itself, so
 * enabling, text and triggering stay with MainActions. The menu keeps only a reference to
 * MainActions, which must therefore outlive the menu.
 */
#include "MessageListMenu.h"

#include "MainActions.h"

#include <QAction>

namespace tarnwell {

MessageListMenu::MessageListMenu(const MainActions &actions, QWidget *parent) : QMenu(parent), m_actions(actions)
{
    setObjectName(QStringLiteral("pmMessages"));
    addAction(actions.whyMarked());
    addSeparator();
    addAction(actions.addSenderDomains());
    addAction(actions.addMessages());
    addAction(actions.addCountry());
    addSeparator();
    addAction(actions.addExceptions());
    addSeparator();
    addAction(actions.viewHeaders());
    addAction(actions.viewBody());
}

QAction *MessageListMenu::whyMarked() const
{
    return m_actions.whyMarked();
}

QAction *MessageListMenu::addSenderDomains() const
{
    return m_actions.addSenderDomains();
}

QAction *MessageListMenu::addMessages() const
{
    return m_actions.addMessages();
}

QAction *MessageListMenu::addCountry() const
{
    return m_actions.addCountry();
}

QAction *MessageListMenu::addExceptions() const
{
    return m_actions.addExceptions();
}

QAction *MessageListMenu::viewHeaders() const
{
    return m_actions.viewHeaders();
}

QAction *MessageListMenu::viewBody() const
{
    return m_actions.viewBody();
}

} // namespace tarnwell
