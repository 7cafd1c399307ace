/*
 * Stores help context numbers and topics as dynamic properties on widgets, and sends the
 * registered help-request event that HelpDesk filters for.
 */
#include "HelpContext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace tarnwell {

namespace {
const char kContextProperty[] = "helpContext";
const char kTopicProperty[] = "helpTopic";
} // namespace

void setHelpContext(QWidget *control, int context)
{
    control->setProperty(kContextProperty, context);
}

int helpContext(const QWidget *control)
{
    // An unset property gives an invalid QVariant, whose toInt is 0, the "none" value.
    return control->property(kContextProperty).toInt();
}

void setHelpTopic(QWidget *window, const QString &topic)
{
    window->setProperty(kTopicProperty, topic);
}

QString helpTopic(const QWidget *window)
{
    return window->property(kTopicProperty).toString();
}

int helpRequestEventType()
{
    // Registered on the first call only, so every caller compares against the same type number.
    static const int type = QEvent::registerEventType();
    return type;
}

void requestHelp(QWidget *from)
{
    QEvent request(static_cast<QEvent::Type>(helpRequestEventType()));
    // sendEvent delivers at once, and application-wide event filters see the event before the
    // widget does.
    QCoreApplication::sendEvent(from, &request);
}

} // namespace tarnwell
