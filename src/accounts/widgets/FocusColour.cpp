#include "FocusColour.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace tarnwell {

namespace {
void paint(QWidget *field, bool focused)
{
    if (!focused) {
        // Nothing set of its own: the field follows the desktop's palette, also
        // when the desktop changes it later.
        field->setPalette(QPalette());
        return;
    }
    // Dark text on the yellow, whatever the palette's text colour is (light in a
    // dark theme).
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::yellow);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
}
} // namespace

void FocusColour::attachAll(QWidget *root)
{
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        // A spin box's own text box is coloured through the spin box.
        if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            attach(edit);
    }
    for (QAbstractSpinBox *spin : root->findChildren<QAbstractSpinBox *>())
        attach(spin);
}

void FocusColour::attach(QWidget *field)
{
    field->installEventFilter(this);
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(field)) {
        if (auto *inner = spin->findChild<QLineEdit *>())
            inner->installEventFilter(this);
    }
    paint(field, false);
}

bool FocusColour::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        auto *field = qobject_cast<QWidget *>(watched);
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
            field = spin;
        paint(field, event->type() == QEvent::FocusIn);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarnwell
