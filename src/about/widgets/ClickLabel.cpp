/*
 * Emits clicked for each left-button press and clicked plus doubleClicked for a left double click,
 * then passes every event on to QLabel.
 */
#include "ClickLabel.h"

#include <QMouseEvent>

namespace tarnwell {

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        Q_EMIT clicked();
        Q_EMIT doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace tarnwell
