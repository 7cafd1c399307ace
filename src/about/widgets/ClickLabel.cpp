#include "ClickLabel.h"

#include <QMouseEvent>

namespace tarnwell {

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        emit doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace tarnwell
