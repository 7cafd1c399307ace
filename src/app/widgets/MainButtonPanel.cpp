#include "MainButtonPanel.h"

#include "MainActions.h"
#include "PictureButton.h"

#include <QAction>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarnwell {

namespace {
const QString kCheckUp = QStringLiteral("check-up");
const QString kCheckDown = QStringLiteral("check-down");
constexpr int kHelpContextCheck = 3010;
} // namespace

MainButtonPanel::MainButtonPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlButtons"));
    setFixedHeight(kHeight);

    m_title = new QLabel(QStringLiteral("Tarnwell"));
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
    m_list = addButton(QStringLiteral("btList"), QStringLiteral("&Check e-mail"), kCheckDown,
                       QStringLiteral("List the messages waiting in your mailbox and judge each one (C)"));
    m_list->setProperty("helpContext", kHelpContextCheck);
    m_options = addButton(QStringLiteral("btOptions"), QStringLiteral("&Settings && Stats"), QStringLiteral("settings"),
                          QStringLiteral("Mailboxes, spam rules, statistics, about and help"));
    m_exit = addButton(QStringLiteral("btExit"), QStringLiteral("E&xit"), QStringLiteral("door-exit"), {});
    m_mark = addButton(QStringLiteral("btMark"), QStringLiteral("&Mark msgs"), QStringLiteral("mark"),
                       QStringLiteral("Mark or unmark the selected messages for deletion (M, or double click)"));
    m_delete = addButton(QStringLiteral("btDelete"), QStringLiteral("&Delete marked msgs"), QStringLiteral("delete"),
                         QStringLiteral("Delete the marked messages on the server (D)"));
    m_remark = addButton(QStringLiteral("btRemark"), QStringLiteral("&Auto mark msgs"), QStringLiteral("remark"),
                         QStringLiteral("Judge every message again by your rules; your own marks are replaced (A)"));
    m_resetAll = addButton(QStringLiteral("btResetAll"), QStringLiteral("&Reset all marks"), QStringLiteral("reset"),
                           QStringLiteral("Remove every mark from the list (R)"));
    m_launch = addButton(QStringLiteral("btLaunch"), QStringLiteral("&Launch e-mail program"), QStringLiteral("launch"),
                         QStringLiteral("Start your e-mail program (L)"));
    for (PictureButton *b : {m_list, m_options, m_exit, m_mark, m_delete, m_remark, m_resetAll, m_launch})
        row->addWidget(b);

    m_tagLine = new QLabel;
    m_tagLine->setObjectName(QStringLiteral("lblTagLine"));
    QFont italic = m_tagLine->font();
    italic.setItalic(true);
    italic.setPointSize(italic.pointSize() + 2);
    m_tagLine->setFont(italic);
    row->addWidget(m_tagLine, 1);
    row->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(m_title);
    layout->addWidget(line);
    layout->addLayout(row);

    for (PictureButton *b : {m_mark, m_resetAll, m_launch, m_delete, m_remark})
        b->hide();
}

PictureButton *MainButtonPanel::addButton(const QString &name, const QString &caption, const QString &picture,
                                         const QString &toolTip)
{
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
        connect(button, &PictureButton::clicked, action, &QAction::trigger);
        const auto show = [button, action] {
            button->setEnabled(action->isEnabled());
            button->setVisible(action->isVisible());
        };
        connect(action, &QAction::changed, button, show);
        show();
    }
    QAction *mark = actions.mark();
    const auto showTagLine = [this, mark] { m_tagLine->setVisible(!mark->isVisible()); };
    connect(mark, &QAction::changed, m_tagLine, showTagLine);
    showTagLine();
}

void MainButtonPanel::setExitMode(ExitMode mode)
{
    switch (mode) {
    case ExitMode::Exit:
        m_exit->setText(QStringLiteral("E&xit"));
        m_exit->setPicture(QStringLiteral("door-exit"));
        m_exit->setToolTip(QStringLiteral("End Tarnwell (X)"));
        break;
    case ExitMode::Hide:
        m_exit->setText(QStringLiteral("&Hide"));
        m_exit->setPicture(QStringLiteral("door-exit"));
        m_exit->setToolTip(QStringLiteral("Hide the window; Tarnwell keeps running in the system tray (X)"));
        break;
    case ExitMode::Cancel:
        m_exit->setText(QStringLiteral("Cancel"));
        m_exit->setPicture(QStringLiteral("stop"));
        m_exit->setToolTip(QStringLiteral("Stop what is running now (X)"));
        break;
    }
}

void MainButtonPanel::setCheckPicture(bool listHasRows)
{
    m_list->setPicture(listHasRows ? kCheckUp : kCheckDown);
}

} // namespace tarnwell
