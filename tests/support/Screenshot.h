#pragma once

#include <QString>

#include <functional>

class QDir;

class QWidget;

namespace tarnwell::test {

// Shows the widget, lets it lay out and paint, and saves what it draws (grab(), no
// display needed); prints "wrote PATH" or "FAILED PATH".
bool saveScreenshot(QWidget &widget, const QString &path);

// The frame of a screenshot program called as NAME OUTPUT_DIR: Qt offscreen unless the
// environment names a platform, the output folder made if missing. `photograph` says
// whether every picture was written; the exit code is 0, 1 when one failed, 2 for a
// wrong call.
int runScreenshotProgram(int argc, char **argv, const char *name,
                         const std::function<bool(const QDir &out)> &photograph);

} // namespace tarnwell::test
