#pragma once

#include <QWidget>

namespace tarnwell {

// The help file's topic number for a control, kept on the control itself.
inline void setHelpContext(QWidget *control, int context)
{
    control->setProperty("helpContext", context);
}

inline int helpContext(const QWidget *control)
{
    return control->property("helpContext").toInt();
}

} // namespace tarnwell
