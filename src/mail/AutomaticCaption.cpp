/*
 * Builds the caption from the name, and adds the minutes left only while automatic checking is on;
 * for example 0 or -1 minutes still reads "minutes".
 */
#include "AutomaticCaption.h"

namespace tarnwell {

QString automaticCaption(bool automatic, int minutes, const QString &name)
{
    QString caption = name;
    if (automatic) {
        caption += QStringLiteral(" - next e-mail check in ") + QString::number(minutes) + QStringLiteral(" minute");
        if (minutes != 1)
            caption += QLatin1Char('s');
    }
    return caption;
}

} // namespace tarnwell
