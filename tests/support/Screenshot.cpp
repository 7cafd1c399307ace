/*
 * Renders widgets to image files without a display and provides the main-function frame for
 * screenshot programs.
 */
#include "Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace tarnwell::test {

bool saveScreenshot(QWidget &widget, const QString &path)
{
    widget.show();
    // Processing events lets the widget lay out and paint before grab() takes its picture.
    QApplication::processEvents();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

int runScreenshotProgram(int argc, char **argv, const char *name,
                         const std::function<bool(const QDir &out)> &photograph)
{
    // The platform has to be chosen before QApplication is constructed; a platform already named
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // argc is checked after QApplication has removed the Qt options it recognises from argc and
    // argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", name);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    return photograph(out) ? 0 : 1;
}

} // namespace tarnwell::test
