/*
 * Wraps a QSystemTrayIcon with a context menu. Some items emit this object's own request signals;
 * others mirror commands taken from MainActions, so they trigger the same QAction and follow its
 * enabled state. setAutomatic switches the radio pair and starts or stops a one-second timer that
 * alternates two frames, putting the normal icon back when it stops. setBusy renames Exit and
 * detaches the menu for the length of a check. The menu has no Qt parent, so this object deletes
 * it.
 */
#include "TrayIcon.h"

#include "MainActions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSystemTrayIcon>

namespace tarnwell {

TrayIcon::TrayIcon(MainActions &actions, QObject *parent)
    : QObject(parent),
      m_icon(new QSystemTrayIcon(this)),
      m_menu(new QMenu),
      m_normal(QStringLiteral(":/images/tray")),
      m_anim{QIcon(QStringLiteral(":/images/ANIM1")), QIcon(QStringLiteral(":/images/ANIM2"))}
{
    m_icon->setIcon(m_normal);
    m_icon->setToolTip(tr(kFirstHint));

    m_checkItem = m_menu->addAction(tr("Check e-mail for spam"));
    connect(m_checkItem, &QAction::triggered, this, &TrayIcon::checkRequested);
    // The window hides its launch button with an empty list; the tray's item stays.
    connect(m_menu->addAction(tr("Launch e-mail program")), &QAction::triggered, this,
            &TrayIcon::launchRequested);
    m_menu->addSeparator();
    m_mainScreen = m_menu->addAction(tr("Main screen"));
    connect(m_mainScreen, &QAction::triggered, this, &TrayIcon::mainScreenRequested);
    QMenu *settings = m_menu->addMenu(tr("Settings"));
    mirror(settings, QStringLiteral("Spam"), actions.spamSettings());
    mirror(settings, QStringLiteral("General"), actions.generalSettings());
    m_viewLog = settings->addAction(tr("View log file"));
    connect(m_viewLog, &QAction::triggered, this, &TrayIcon::viewLogRequested);
    mirror(m_menu, QStringLiteral("Statistics"), actions.stats());
    m_menu->addSeparator();
    // The group makes Enable and Disable exclusive, so checking one unchecks the other. Because it
    // is parented to the menu, it is deleted with the menu.
    m_automaticGroup = new QActionGroup(m_menu);
    m_enable = m_menu->addAction(tr("Enable automatic check"));
    m_disable = m_menu->addAction(tr("Disable automatic check"));
    for (QAction *item : {m_enable, m_disable}) {
        item->setCheckable(true);
        m_automaticGroup->addAction(item);
    }
    // Disabled is the starting state, which matches the stopped timer and the normal icon set
    // above.
    m_disable->setChecked(true);
    // QAction::triggered fires on a user's choice but not on setChecked, so setAutomatic checking
    // an item never loops back through automaticChosen.
    connect(m_enable, &QAction::triggered, this, [this] { Q_EMIT automaticChosen(true); });
    connect(m_disable, &QAction::triggered, this, [this] { Q_EMIT automaticChosen(false); });
    m_menu->addSeparator();
    QMenu *help = m_menu->addMenu(tr("Help/Info"));
    mirror(help, QStringLiteral("Help"), actions.help());
    mirror(help, QStringLiteral("About"), actions.about());
    m_menu->addSeparator();
    m_exit = m_menu->addAction(tr("Exit"));
    connect(m_exit, &QAction::triggered, this, &TrayIcon::exitRequested);

    connect(m_menu, &QMenu::aboutToShow, this, &TrayIcon::menuOpening);
    // The menu is attached only after all its items exist.
    m_icon->setContextMenu(m_menu);

    // The timer is only configured here; setAutomatic(true) starts it.
    m_frames.setInterval(kFrameMs);
    connect(&m_frames, &QTimer::timeout, this, &TrayIcon::nextFrame);
}

TrayIcon::~TrayIcon()
{
    // m_menu was created without a parent, so the QObject tree would not delete it. m_icon and the
    // timer go with this object.
    delete m_menu;
}

bool TrayIcon::isAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QAction *TrayIcon::mirror(QMenu *menu, const QString &caption, QAction *command)
{
    QAction *item = menu->addAction(caption);
    // The item copies the command's enabled state now and again on every changed signal. Only the
    // enabled flag follows the command; the caption stays the tray's.
    item->setEnabled(command->isEnabled());
    // Triggering the item triggers the shared command, so the window's handlers run as they do for
    // its own controls.
    connect(item, &QAction::triggered, command, &QAction::trigger);
    connect(command, &QAction::changed, item, [item, command] { item->setEnabled(command->isEnabled()); });
    return item;
}

void TrayIcon::show()
{
    m_icon->show();
}

void TrayIcon::setHint(const QString &hint)
{
    m_icon->setToolTip(hint);
}

QString TrayIcon::hint() const
{
    return m_icon->toolTip();
}

// The radio item is checked first either way, so the menu follows a state chosen elsewhere.
void TrayIcon::setAutomatic(bool on)
{
    (on ? m_enable : m_disable)->setChecked(true);
    // Calling with true while already animating leaves the current frame running rather than
    // restarting at frame 0.
    if (on && !m_frames.isActive()) {
        m_frame = 0;
        m_icon->setIcon(m_anim[0]);
        m_frames.start();
    } else if (!on) {
        m_frames.stop();
        m_icon->setIcon(m_normal);
    }
}

void TrayIcon::nextFrame()
{
    // Alternates between 0 and 1 on each timer tick.
    m_frame = 1 - m_frame;
    m_icon->setIcon(m_anim[m_frame]);
}

void TrayIcon::notify(const QString &text)
{
    // Every notice uses the same title and the Warning icon.
    m_icon->showMessage(tr("Tarnwell"), text, QSystemTrayIcon::Warning);
}

void TrayIcon::setBusy(bool busy)
{
    // Only the caption changes; the item's connection to exitRequested stays as it is.
    m_exit->setText(busy ? QStringLiteral("Cancel") : QStringLiteral("Exit"));
    // During a check the menu does not open; Cancel stays at the window's Exit button.
    m_icon->setContextMenu(busy ? nullptr : m_menu);
}

} // namespace tarnwell
