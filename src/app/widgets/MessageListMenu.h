#pragma once

#include <QMenu>

class QAction;

namespace tarnwell {

class MainActions;

// The message list's right-click menu: the list commands of the main window, in
// their order. Each item is enabled as its command is (see MainActions).
class MessageListMenu : public QMenu
{
    Q_OBJECT
public:
    explicit MessageListMenu(const MainActions &actions, QWidget *parent = nullptr);

    QAction *whyMarked() const;
    QAction *addSenderDomains() const;
    QAction *addMessages() const;
    QAction *addCountry() const;
    QAction *addExceptions() const;
    QAction *viewHeaders() const;
    QAction *viewBody() const;

private:
    const MainActions &m_actions;
};

} // namespace tarnwell
