/*
 * Sounds the application's system beep when asked for a warning beep.
 */
#include "WidgetBeep.h"

#include <QApplication>

namespace tarnwell {

void WidgetBeep::beep()
{
    QApplication::beep();
}

} // namespace tarnwell
