#pragma once

#include <QString>

class QWidget;

namespace tarnwell::test {

// Shows the widget, lets it lay out and paint, and saves what it draws (grab(), no
// display needed); prints "wrote PATH" or "FAILED PATH".
bool saveScreenshot(QWidget &widget, const QString &path);

} // namespace tarnwell::test
