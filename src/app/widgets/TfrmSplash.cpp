/*
 * Shows a frameless, always-on-top window of fixed size with a title, a picture and a startup
 * line. showNow centres it on the primary screen and paints it at once, so it is visible before
 * the startup work goes on. hidePicture removes the picture and repaints straight away.
 */
#include "TfrmSplash.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace tarnwell {

TfrmSplash::TfrmSplash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TfrmSplash"));
    setWindowTitle(tr("Tarnwell"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);

    auto *title = new QLabel(tr("Tarnwell"));
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title->font();
    big.setPointSize(28);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);

    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("pnlPicture"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setPixmap(QIcon(QStringLiteral(":/images/splash")).pixmap(200, 180));

    auto *bottom = new QLabel(tr("Starting up - checking your settings ..."));
    bottom->setObjectName(QStringLiteral("lblBottom"));
    bottom->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_picture, 1);
    layout->addWidget(bottom);
}

void TfrmSplash::showNow()
{
    // Without a primary screen, the window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    repaint();
    // Handles pending paint and other events but not clicks or keys, so user input waits until
    // startup returns to the event loop.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmSplash::hidePicture()
{
    m_picture->hide();
    // repaint draws immediately instead of waiting for the event loop, which may be busy with
    // startup.
    repaint();
}

} // namespace tarnwell
