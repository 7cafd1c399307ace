#include "FocusColour.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace tarnwell {

namespace {
void paint(QWidget *field, bool focused)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, focused ? QColor(Qt::yellow) : QApplication::palette(field).color(QPalette::Base));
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
