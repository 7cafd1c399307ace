// Every picture is drawn from its SVG at the screen's pixel density: at 200 % a mark
// or a button picture has twice the pixels, each one drawn, not a small raster
// stretched.
#include "app/widgets/PictureButton.h"
#include "app/widgets/StateImages.h"
#include "base/Mark.h"
#include "rules_ui/MarkPictures.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

const char *const kButtonPictures[] = {"check-up", "check-down", "settings", "reset-demo", "door-exit", "stop",
                                       "mark",     "delete",     "remark",   "reset",      "launch",    "general",
                                       "spam",     "stats",      "about",    "smash",      "help"};

// The picture as the program's widgets paint it, on a surface of that density.
QImage painted(const QIcon &icon, int logical, qreal ratio)
{
    QPixmap surface(QSize(logical, logical) * ratio);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    icon.paint(&painter, QRect(0, 0, logical, logical));
    painter.end();
    return surface.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The SVG drawn straight into that many device pixels.
QImage drawnFromSvg(const QString &resource, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(resource);
    QPainter painter(&image);
    svg.render(&painter, QRectF(0, 0, pixels, pixels));
    return image;
}

// The mean difference per channel, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                   + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

void expectDrawnAtDensity(const QIcon &icon, const QString &resource, int logical)
{
    ASSERT_FALSE(icon.isNull()) << resource.toStdString();
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(resource.toStdString() + " at " + std::to_string(ratio));
        const QPixmap pixmap = icon.pixmap(QSize(logical, logical), ratio);
        EXPECT_EQ(pixmap.size(), QSize(logical, logical) * ratio);
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(logical, logical));

        const QImage image = painted(icon, logical, ratio);
        const QImage svg = drawnFromSvg(resource, image.width());
        ASSERT_EQ(image.size(), svg.size());
        EXPECT_LT(meanDifference(image, svg), 1.0);
    }
}

TEST(PicturesAtScaleTest, MarkPicturesOfTheListAndTheRuleTablesAreDrawnAtTheDensity)
{
    StateImages images;
    images.load();
    ASSERT_TRUE(images.isLoaded());
    for (Mark mark = kDeleteMark; mark <= kLastFriendImage; ++mark) {
        const QString resource = QStringLiteral(":/images/B%1").arg(mark);
        expectDrawnAtDensity(images.forMark(mark), resource, 16);
        expectDrawnAtDensity(markIcon(mark), resource, 16);
    }
}

TEST(PicturesAtScaleTest, ButtonPicturesAreDrawnAtTheDensity)
{
    for (const char *name : kButtonPictures) {
        const PictureButton button(QStringLiteral("bt"), QStringLiteral("Caption"), QLatin1String(name), QSize(51, 51));
        expectDrawnAtDensity(button.icon(), QStringLiteral(":/images/") + QLatin1String(name), 24);
    }
}

TEST(PicturesAtScaleTest, AStretchedRasterIsTold)
{
    // What the check above would meet if a picture came from a small bitmap.
    const QString resource = QStringLiteral(":/images/B0");
    const QIcon raster(QPixmap::fromImage(drawnFromSvg(resource, 16)));
    const QImage image = painted(raster, 16, 2.0);
    EXPECT_GT(meanDifference(image, drawnFromSvg(resource, 32)), 1.0);
}

} // namespace
} // namespace tarnwell
