/*
 * Supplies the two palettes tests render with and applies a look to the whole application.
 * paletteFor starts from Fusion's standard palette and, for the dark shade, overwrites the roles a
 * dark theme changes. useLook sets the Fusion style and then hands the palette to usePalette,
 * which flushes the posted change events before returning.
 */
#include "Looks.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace tarnwell::test {

QPalette paletteFor(Shade shade)
{
    // QStyleFactory::create returns a style the caller owns, so it is deleted once its palette has
    // been copied.
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QPalette palette = fusion->standardPalette();
    delete fusion;
    if (shade == Shade::Light)
        return palette;

    const QColor window(0x2b, 0x2b, 0x2f);
    const QColor base(0x1e, 0x1e, 0x21);
    const QColor text(0xe8, 0xe8, 0xea);
    // Setting a colour without a group sets it in every group, so the disabled overrides further
    // down must come after these calls or they would be overwritten.
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x8a, 0x90));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x3a));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xff, 0x66, 0x66));
    palette.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x50));
    palette.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x46));
    palette.setColor(QPalette::Mid, QColor(0x26, 0x26, 0x2a));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x6c, 0xa8, 0xf0));
    palette.setColor(QPalette::LinkVisited, QColor(0xb0, 0x8c, 0xf0));
    const QColor muted(0x80, 0x80, 0x86);
    // Disabled text of every kind is greyed to one muted colour, and disabled input fields take
    // the window colour instead of the darker base.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, muted);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

QString shadeName(Shade shade)
{
    return shade == Shade::Light ? QStringLiteral("light") : QStringLiteral("dark");
}

void usePalette(const QPalette &palette)
{
    QApplication::setPalette(palette);
    // The palette change reaches widgets as posted events, so they are processed here before the
    // caller grabs or inspects anything.
    QApplication::processEvents();
}

void useLook(Shade shade)
{
    // The palette is applied after the style, so it is the one in force once the style change is
    // done.
    QApplication::setStyle(QStringLiteral("Fusion"));
    usePalette(paletteFor(shade));
}

} // namespace tarnwell::test
