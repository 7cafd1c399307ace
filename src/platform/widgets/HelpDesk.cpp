/*
 * Routes help requests to the user's guide. The constructor installs the desk as an event filter
 * on the application, so it catches F1 without modifiers and the requestHelp event on any widget.
 * helpFor walks from the widget up through its parents to the first context number or topic. open
 * resolves that anchor through UserGuide, tells the prompter when no page comes back, and
 * otherwise shows the single HelpWindow, created on first use.
 */
#include "HelpDesk.h"

#include "HelpContext.h"
#include "HelpWindow.h"

#include "platform/UserPrompter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tarnwell {

QString noHelpText()
{
    return QCoreApplication::translate("tarnwell::HelpDesk", "Unable to open help file - tarnwell.hlp.");
}

HelpDesk::HelpDesk(UserGuide guide, UserPrompter &prompter, QObject *parent)
    : QObject(parent), m_guide(std::move(guide)), m_prompter(prompter)
{
    qApp->installEventFilter(this);
}

HelpDesk::~HelpDesk()
{
    // m_window is a QPointer, so data() is null once the window has been deleted elsewhere, and
    // deleting null does nothing.
    delete m_window.data();
}

HelpWindow *HelpDesk::window() const
{
    return m_window;
}

void HelpDesk::helpFor(QWidget *from)
{
    for (const QWidget *w = from; w; w = w->parentWidget()) {
        // A context number beats a topic on the same widget, and the first widget up the chain
        // holding either decides; with none, the contents open.
        if (const int context = helpContext(w))
            return open(UserGuide::contextAnchor(context));
        if (const QString topic = helpTopic(w); !topic.isEmpty())
            return open(topic);
    }
    open({});
}

void HelpDesk::open(const QString &anchor)
{
    const QUrl page = m_guide.topic(anchor);
    if (page.isEmpty()) {
        m_prompter.error(noHelpText());
        return;
    }
    // A modal dialog blocks every window but its own: the guide opened from one is
    // made its child window, so it can be read and scrolled beside it.
    QWidget *owner = QApplication::activeModalWidget();
    // The existing window moves under the active modal dialog, or to no parent when none is
    // active; its window flags are kept so it stays a separate window.
    if (m_window && m_window->parentWidget() != owner) {
        m_window->setParent(owner, m_window->windowFlags());
    }
    if (!m_window)
        m_window = new HelpWindow(owner);
    m_window->showPage(page, m_guide.topic({}));
}

bool HelpDesk::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    if (event->type() == helpRequestEventType()) {
        helpFor(widget);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            helpFor(widget);
            // Returning true consumes the F1 press, so the widget itself never sees it.
            return true;
        }
    }
    return false;
}

} // namespace tarnwell
