/*
 * Presents a server operation's progress in a fixed-size, non-modal dialog. follow() connects it
 * to ServerOperation: progressShown opens it via showFor and then sets the title, progress
 * messages and bar updates change its labels and bar, and progressHidden hides it. "Click to
 * cancel" goes back to ServerOperation::cancel. A timer cycles a picture through kFrames frames
 * while the dialog is shown, and hideEvent stops it.
 */
#include "TfrmRetrieving.h"

#include "mail/ServerOperation.h"

#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tarnwell {

namespace {
constexpr int kWidth = 461;
constexpr int kHeight = 209;
constexpr int kPictureSize = 48;
// Marked for translation only here; each use passes it through tr() so the text is translated when
// shown.
const char *const kStandby = QT_TRANSLATE_NOOP("tarnwell::TfrmRetrieving", "Retrieving messages ... standby");

QPixmap framePicture(int frame)
{
    // Frame n loads the resource ":/images/anim" followed by n, drawn at 48 by 48.
    return QIcon(QStringLiteral(":/images/anim%1").arg(frame)).pixmap(kPictureSize, kPictureSize);
}
} // namespace

TfrmRetrieving::TfrmRetrieving(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmRetrieving"));
    setWindowTitle(tr("Retrieving ..."));
    // Non-modal so the main window's own Cancel still responds while the dialog is up.
    setModal(false);
    setFixedSize(kWidth, kHeight);

    auto *lines = new QGridLayout;
    lines->addWidget(new QLabel(tr("Server:")), 0, 0);
    m_server = new QLabel;
    lines->addWidget(m_server, 0, 1);
    lines->addWidget(new QLabel(tr("Mailbox:")), 1, 0);
    m_mailbox = new QLabel;
    lines->addWidget(m_mailbox, 1, 1);
    lines->setColumnStretch(1, 1);

    m_title = new QLabel(tr(kStandby));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_message = new QLabel;

    auto *texts = new QVBoxLayout;
    texts->addLayout(lines);
    texts->addWidget(m_title);
    texts->addWidget(m_message);

    m_picture = new QLabel;
    m_picture->setFixedSize(kPictureSize, kPictureSize);
    m_picture->setPixmap(framePicture(0));

    auto *top = new QHBoxLayout;
    top->addWidget(m_picture, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    m_bar = new QProgressBar;
    m_bar->setTextVisible(false);
    // The bar stays hidden until a progressBarChanged with a maximum above 0 arrives.
    m_bar->hide();

    m_cancel = new QPushButton(tr("Click to cancel"));
    m_cancel->setObjectName(QStringLiteral("btCancel"));
    // The button only re-emits cancelRequested; follow() turns that into the operation's cancel.
    connect(m_cancel, &QPushButton::clicked, this, &TfrmRetrieving::cancelRequested);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_bar);
    layout->addStretch();
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);

    // The timer is set up here but only started by showFor, so a freshly built dialog shows frame
    // 0 without moving.
    m_animation.setInterval(kFrameMs);
    connect(&m_animation, &QTimer::timeout, this, &TfrmRetrieving::nextFrame);
}

void TfrmRetrieving::follow(ServerOperation &operation)
{
    connect(&operation, &ServerOperation::progressShown, this,
            [this](const QString &title, const QString &server, const QString &userName) {
                // Order matters: showFor resets the title to the standby text, so setTitle must
                // come after it for the operation's title to stick.
                showFor(server, userName);
                setTitle(title);
            });
    connect(&operation, &ServerOperation::progressMessageChanged, this, &TfrmRetrieving::setMessage);
    // A maximum of 0 (or less) hides the bar instead of showing an empty range.
    connect(&operation, &ServerOperation::progressBarChanged, this, [this](int maximum, int position) {
        if (maximum > 0)
            showBar(maximum, position);
        else
            hideBar();
    });
    // Hiding fires hideEvent, which stops the animation.
    connect(&operation, &ServerOperation::progressHidden, this, &QWidget::hide);
    connect(this, &TfrmRetrieving::cancelRequested, &operation, &ServerOperation::cancel);
}

void TfrmRetrieving::setTitle(const QString &title)
{
    m_title->setText(title);
}

void TfrmRetrieving::showFor(const QString &server, const QString &userName)
{
    // Every field is reset on each showing, so nothing from the previous operation's message, bar
    // or frame carries over.
    m_message->clear();
    m_server->setText(server);
    m_mailbox->setText(userName);
    m_title->setText(tr(kStandby));
    m_bar->hide();
    m_frame = 0;
    m_picture->setPixmap(framePicture(m_frame));
    m_animation.start();
    // Centred on the parent's screen, or on the primary screen when there is no parent; with
    // neither screen the dialog keeps its place.
    if (const QScreen *screen = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()))
        move(screen->availableGeometry().center() - rect().center());
    show();
    // raise() brings an already visible dialog to the front for the new operation.
    raise();
}

void TfrmRetrieving::setMessage(const QString &text)
{
    m_message->setText(text);
}

void TfrmRetrieving::hideBar()
{
    m_bar->hide();
}

void TfrmRetrieving::showBar(int maximum, int position)
{
    // The range's top is at least 1, so a maximum of 0 gives 0..1 rather than 0..0.
    m_bar->setRange(0, qMax(maximum, 1));
    // The position is clamped into the range: showBar(10, 15) shows 10 and showBar(10, -3) shows
    // 0.
    m_bar->setValue(qBound(0, position, qMax(maximum, 1)));
    m_bar->show();
}

void TfrmRetrieving::hideEvent(QHideEvent *event)
{
    // Stopping here covers every way the dialog is hidden, the progressHidden signal and the
    // window manager alike.
    m_animation.stop();
    QDialog::hideEvent(event);
}

void TfrmRetrieving::nextFrame()
{
    // The frame wraps with kFrames at 10: after frame 9 comes frame 0.
    m_frame = (m_frame + 1) % kFrames;
    m_picture->setPixmap(framePicture(m_frame));
}

} // namespace tarnwell
