#pragma once

#include <QIcon>
#include <QObject>
#include <QTimer>

class QAction;
class QActionGroup;
class QMenu;
class QSystemTrayIcon;

namespace tarnwell {

class MainActions;

// The tray icon of system-tray mode: its hint mirrors the window's caption, it
// animates (two frames, a second each) while automatic checking is on, and its menu
// carries the window's commands under the tray's own captions. Each menu item
// triggers the shared command and follows whether that command is enabled.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFrameMs = 1000;
    static constexpr const char *kFirstHint = QT_TR_NOOP("Tarnwell (right click)");

    explicit TrayIcon(MainActions &actions, QObject *parent = nullptr);
    ~TrayIcon() override;

    // False where the desktop has no tray: the window must then stay a window.
    static bool isAvailable();

    void show();
    void setHint(const QString &hint);
    QString hint() const;
    // UpdateTrayIcons: the animation while automatic checking is on.
    void setAutomatic(bool on);
    bool isAnimating() const { return m_frames.isActive(); }
    // A check or deletion runs: Exit reads Cancel and the menu stays shut.
    void setBusy(bool busy);
    // A desktop notification from the tray icon.
    void notify(const QString &text);

    QMenu *menu() const { return m_menu; }
    QSystemTrayIcon *icon() const { return m_icon; }
    QAction *checkItem() const { return m_checkItem; }
    QAction *mainScreenItem() const { return m_mainScreen; }
    QAction *viewLogItem() const { return m_viewLog; }
    QAction *enableItem() const { return m_enable; }
    QAction *disableItem() const { return m_disable; }
    QAction *exitItem() const { return m_exit; }

Q_SIGNALS:
    // "Check e-mail for spam", "Main screen", "View log file", the radio pair, "Exit".
    void checkRequested();
    void mainScreenRequested();
    void launchRequested();
    void viewLogRequested();
    void automaticChosen(bool on);
    void exitRequested();
    // The menu is about to open: a looping alarm ends here.
    void menuOpening();

private:
    // A menu item under the tray's caption that triggers `command`.
    QAction *mirror(QMenu *menu, const QString &caption, QAction *command);
    void nextFrame();

    QSystemTrayIcon *m_icon = nullptr;
    QMenu *m_menu = nullptr;
    QTimer m_frames;
    QIcon m_normal;
    QIcon m_anim[2];
    int m_frame = 0;
    QAction *m_checkItem = nullptr;
    QAction *m_mainScreen = nullptr;
    QAction *m_viewLog = nullptr;
    QActionGroup *m_automaticGroup = nullptr;
    QAction *m_enable = nullptr;
    QAction *m_disable = nullptr;
    QAction *m_exit = nullptr;
};

} // namespace tarnwell
