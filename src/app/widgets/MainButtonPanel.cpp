/*
 * Builds the main window's top panel: a bold title, a rule under it, and one row of picture
 * buttons followed by a stretching italic tag line. follow() ties each button to its MainActions
 * command, so a click triggers the action and the button mirrors the action's enabled and shown
 * state. The tag line shows only while the Mark command is hidden, filling the space of the list
 * buttons. setExitMode() and setCheckPicture() change the Exit button's text, picture and tip and
 * the Check button's picture from outside.
 */
#include "MainButtonPanel.h"

#include "MainActions.h"
#include "PictureButton.h"

#include "platform/widgets/HelpContext.h"

#include <QAction>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarnwell {

namespace {
// The Check button's two pictures: up once the list has rows, down while it has none.
const char *const kCheckUp = "check-up";
const char *const kCheckDown = "check-down";
// The name of one of the program's pictures.
QString pictureNamed(const char *name)
{
    return QString::fromLatin1(name);
}
constexpr int kHelpContextCheck = 3010;
} // namespace

MainButtonPanel::MainButtonPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlButtons"));
    // Fixed height: the panel does not grow with the window.
    setFixedHeight(kHeight);

    m_title = new QLabel(tr("Tarnwell"));
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = m_title->font();
    big.setPointSize(14);
    big.setBold(true);
    m_title->setFont(big);

    // The thin line under the title, as wide as the window.
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    row->setContentsMargins(0, 0, 0, 0);
    // Starts on the empty-list picture; setCheckPicture() switches it.
    m_list = addButton(QStringLiteral("btList"), tr("&Check e-mail"), pictureNamed(kCheckDown),
                       tr("List the messages waiting in your mailbox and judge each one (C)"));
    setHelpContext(m_list, kHelpContextCheck);
    m_options = addButton(QStringLiteral("btOptions"), tr("&Settings && Stats"), pictureNamed("settings"),
                          tr("Mailboxes, spam rules, statistics, about and help"));
    // Exit gets no tip here; setExitMode() sets it.
    m_exit = addButton(QStringLiteral("btExit"), tr("E&xit"), pictureNamed("door-exit"), {});
    m_mark = addButton(QStringLiteral("btMark"), tr("&Mark msgs"), pictureNamed("mark"),
                       tr("Mark or unmark the selected messages for deletion (M, or double click)"));
    m_delete = addButton(QStringLiteral("btDelete"), tr("&Delete marked msgs"), pictureNamed("delete"),
                         tr("Delete the marked messages on the server (D)"));
    m_remark = addButton(QStringLiteral("btRemark"), tr("&Auto mark msgs"), pictureNamed("remark"),
                         tr("Judge every message again by your rules; your own marks are replaced (A)"));
    m_resetAll = addButton(QStringLiteral("btResetAll"), tr("&Reset all marks"), pictureNamed("reset"),
                           tr("Remove every mark from the list (R)"));
    m_launch = addButton(QStringLiteral("btLaunch"), tr("&Launch e-mail program"), pictureNamed("launch"),
                         tr("Start your e-mail program (L)"));
    for (PictureButton *b : {m_list, m_options, m_exit, m_mark, m_delete, m_remark, m_resetAll, m_launch})
        row->addWidget(b);

    m_tagLine = new QLabel;
    m_tagLine->setObjectName(QStringLiteral("lblTagLine"));
    QFont italic = m_tagLine->font();
    italic.setItalic(true);
    // Two points above the label's default size.
    italic.setPointSize(italic.pointSize() + 2);
    m_tagLine->setFont(italic);
    // Stretch 1 gives the tag line the row's spare width, keeping the buttons packed at the left.
    row->addWidget(m_tagLine, 1);
    row->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(m_title);
    layout->addWidget(line);
    layout->addLayout(row);

    // The list buttons start hidden until follow() copies their actions' visibility; the tag line
    // stays shown meanwhile.
    for (PictureButton *b : {m_mark, m_resetAll, m_launch, m_delete, m_remark})
        b->hide();
}

PictureButton *MainButtonPanel::addButton(const QString &name, const QString &caption, const QString &picture,
                                         const QString &toolTip)
{
    // Every button gets the same fixed size.
    auto *button = new PictureButton(name, caption, picture, QSize(kButtonWidth, kButtonHeight), this);
    button->setToolTip(toolTip);
    return button;
}

void MainButtonPanel::setTitle(const QString &title)
{
    m_title->setText(title);
}

void MainButtonPanel::follow(const MainActions &actions)
{
    const std::pair<PictureButton *, QAction *> pairs[] = {
        {m_list, actions.check()},       {m_options, actions.settings()},  {m_exit, actions.exit()},
        {m_mark, actions.mark()},        {m_delete, actions.deleteMarked()}, {m_remark, actions.autoMark()},
        {m_resetAll, actions.resetMarks()}, {m_launch, actions.launch()},
    };
    for (const auto &[button, action] : pairs) {
        // A click triggers the action, so the button, its key and the menus all run one command.
        connect(button, &PictureButton::clicked, action, &QAction::trigger);
        const auto show = [button, action] {
            button->setEnabled(action->isEnabled());
            button->setVisible(action->isVisible());
        };
        // changed fires on any change to the action, its text included, but show() copies only
        // enabled and visible. Calling it once now sets the button right without waiting for a
        // change.
        connect(action, &QAction::changed, button, show);
        show();
    }
    QAction *mark = actions.mark();
    // Mark stands for the whole group, since update() shows all five list commands together. The
    // tag line is hidden exactly when Mark is shown.
    const auto showTagLine = [this, mark] { m_tagLine->setVisible(!mark->isVisible()); };
    connect(mark, &QAction::changed, m_tagLine, showTagLine);
    showTagLine();
}

void MainButtonPanel::setExitMode(ExitMode mode)
{
    // Set here and not from the action, because the button's show() never copies the action's
    // text.
    switch (mode) {
    case ExitMode::Exit:
        m_exit->setText(tr("E&xit"));
        m_exit->setPicture(pictureNamed("door-exit"));
        m_exit->setToolTip(tr("End Tarnwell (X)"));
        break;
    case ExitMode::Hide:
        m_exit->setText(tr("&Hide"));
        m_exit->setPicture(pictureNamed("door-exit"));
        m_exit->setToolTip(tr("Hide the window; Tarnwell keeps running in the system tray (X)"));
        break;
    case ExitMode::Cancel:
        m_exit->setText(tr("Cancel"));
        // Cancel alone uses a different picture.
        m_exit->setPicture(pictureNamed("stop"));
        m_exit->setToolTip(tr("Stop what is running now (X)"));
        break;
    }
}

void MainButtonPanel::setCheckPicture(bool listHasRows)
{
    m_list->setPicture(pictureNamed(listHasRows ? kCheckUp : kCheckDown));
}

} // namespace tarnwell
