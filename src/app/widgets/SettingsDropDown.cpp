/*
 * Builds the pop-up panel of settings buttons, placed left to right at fixed steps, and wires each
 * button to a shared command. The constructor creates the eight buttons, hides Reset demo and
 * sizes the panel to end after Help. follow binds seven of the buttons to MainActions commands,
 * while Reset demo only emits resetDemoClicked. showResetDemo and fitToButtons resize the panel to
 * its last visible button, and popUpBelow shows the panel under an anchor widget.
 */
#include "SettingsDropDown.h"

#include "MainActions.h"
#include "PictureButton.h"

#include <QAction>

namespace tarnwell {

namespace {
constexpr int kPadding = 3;
}

// Qt::Popup makes the frame a top-level pop-up window that closes when the user clicks outside it.
SettingsDropDown::SettingsDropDown(QWidget *parent) : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("pnlSettings"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    // Buttons start kPadding from the left edge, and each add call moves m_nextX one button width
    // along, so the order of the calls here is their order on screen.
    m_nextX = kPadding;
    m_general = add(QStringLiteral("btGeneral"), QStringLiteral("&General settings"), QStringLiteral("general"),
                    QStringLiteral("Your mailboxes, automatic checking and other general settings"));
    m_spam = add(QStringLiteral("btSpamSetup"), QStringLiteral("S&pam settings"), QStringLiteral("spam"),
                 QStringLiteral("The rules, the white list, the blacklist and the spam checks"));
    m_stats = add(QStringLiteral("btStats"), QStringLiteral("S&tats"), QStringLiteral("stats"),
                  QStringLiteral("Charts of the checks and deletions in the activity log"));
    m_about = add(QStringLiteral("btAbout"), QStringLiteral("A&bout"), QStringLiteral("about"),
                  QStringLiteral("The version and the makers of Tarnwell"));
    m_blammo = add(QStringLiteral("btBlammo"), QStringLiteral("Smash it"), QStringLiteral("smash"),
                   QStringLiteral("Bust a spam"));
    m_bin = add(QStringLiteral("btRecycleBin"), QStringLiteral("&Recycle bin"), QStringLiteral("bin"),
                QStringLiteral("Copies of the messages Tarnwell deleted on your servers"));
    m_help = add(QStringLiteral("btHelp"), QStringLiteral("&Help"), QStringLiteral("help"),
                 QStringLiteral("Open the help"));
    m_resetDemo = add(QStringLiteral("btResetDemo"), QStringLiteral("Reset demo"), QStringLiteral("reset-demo"),
                      QStringLiteral("Put every message of the demo mailbox back"));
    // Reset demo has no MainActions command; the panel closes before the signal so that whatever
    // the window does next is not under the pop-up.
    connect(m_resetDemo, &PictureButton::clicked, this, [this] {
        hide();
        Q_EMIT resetDemoClicked();
    });
    // The button stays hidden until showResetDemo but keeps its place after Help.
    m_resetDemo->hide();
    fitToButtons();
}

PictureButton *SettingsDropDown::add(const QString &name, const QString &caption, const QString &picture,
                                     const QString &toolTip)
{
    auto *button = new PictureButton(name, caption, picture, QSize(kButtonWidth, kButtonHeight), this);
    button->setToolTip(toolTip);
    // Example: the third button (Stats) is placed at x = 3 + 2*54 = 111, y = 3.
    button->move(m_nextX, kPadding);
    m_nextX += kButtonWidth;
    return button;
}

void SettingsDropDown::follow(const MainActions &actions)
{
    const std::pair<PictureButton *, QAction *> pairs[] = {
        {m_general, actions.generalSettings()}, {m_spam, actions.spamSettings()}, {m_stats, actions.stats()},
        {m_about, actions.about()},             {m_blammo, actions.smashIt()},    {m_bin, actions.recycleBin()},
        {m_help, actions.help()},
    };
    for (const auto &[button, action] : pairs) {
        // The panel closes first, so a modal dialog opened by the command is not
        // hidden behind an open pop-up.
        connect(button, &PictureButton::clicked, action, [this, action] {
            hide();
            action->trigger();
        });
        // This keeps the button tied to the command's enabled state from now on; the next line
        // copies the current state, because changed fires only on later changes.
        connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
        button->setEnabled(action->isEnabled());
    }
}

void SettingsDropDown::fitToButtons()
{
    // Example, with buttons kButtonWidth wide and Reset demo hidden: Help is the seventh button at
    // x = 3 + 6*54 = 327, its right edge is 380, so the panel is 380 + 1 + 5 = 386 wide and 64 + 6
    // = 70 high.
    const PictureButton *last = m_resetDemo->isHidden() ? m_help : m_resetDemo;
    setFixedSize(last->geometry().right() + 1 + kRightMargin, kButtonHeight + 2 * kPadding);
}

void SettingsDropDown::showResetDemo()
{
    // The button appears after the constructor's fit, so the size is recomputed to include it.
    m_resetDemo->show();
    fitToButtons();
}

void SettingsDropDown::popUpBelow(QWidget *anchor)
{
    // The panel's top-left corner goes to the anchor's bottom-left corner, in screen coordinates
    // because the pop-up is a top-level window.
    move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    show();
    // Focus on the first button lets the keyboard move through the panel at once.
    m_general->setFocus();
}

} // namespace tarnwell
