#include "Screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace tarnwell::test {

bool saveScreenshot(QWidget &widget, const QString &path)
{
    widget.show();
    QApplication::processEvents();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace tarnwell::test
