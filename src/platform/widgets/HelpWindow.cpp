/*
 * A top-level help viewer built from a QTextBrowser and three tool buttons. The browser's history
 * signals switch Back and Forward on and off, and each page change resets the window title from
 * the page's own title. showPage sets the page that Contents returns to and opens the requested
 * page. Contents therefore goes nowhere useful until showPage has run once.
 */
#include "HelpWindow.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

// Builds a flat, auto-raised button that shows both its text and a standard icon taken from the
// parent's style.
QToolButton *toolButton(const QString &text, QStyle::StandardPixmap picture, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// The Qt::Window flag keeps the help a separate top-level window even when it has a parent.
HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Tarnwell Help"));
    setWindowIcon(QIcon(QStringLiteral(":/images/app")));

    m_contents = toolButton(tr("&Contents"), QStyle::SP_DirHomeIcon, this);
    m_back = toolButton(tr("&Back"), QStyle::SP_ArrowBack, this);
    m_forward = toolButton(tr("&Forward"), QStyle::SP_ArrowForward, this);
    m_browser = new QTextBrowser(this);
    // Clicked web links open in the desktop's browser, not inside this read-only viewer.
    m_browser->setOpenExternalLinks(true);
    // Both buttons stay off until the browser reports history through backwardAvailable and
    // forwardAvailable.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_contents);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_browser, 1);

    // Reads m_contentsPage at click time, so the latest showPage call decides where Contents goes.
    connect(m_contents, &QToolButton::clicked, this, [this] { m_browser->setSource(m_contentsPage); });
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::showTitle);
    resize(760, 580);
}

// Stores the contents page first, then loads the page, then restores a minimized window before
// raising it, so the window comes forward even when it was minimized.
void HelpWindow::showPage(const QUrl &page, const QUrl &contents)
{
    m_contentsPage = contents;
    m_browser->setSource(page);
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void HelpWindow::showTitle()
{
    const QString title = m_browser->documentTitle();
    // A page without a title leaves the plain caption; otherwise the page's title is added after a
    // dash.
    setWindowTitle(title.isEmpty() ? tr("Tarnwell Help") : tr("Tarnwell Help - %1").arg(title));
}

} // namespace tarnwell
