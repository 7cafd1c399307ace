#pragma once

#include <QList>
#include <QPalette>
#include <QString>

namespace tarnwell::test {

// The two palettes a desktop hands the program: Fusion's own light one, and a dark
// one as the desktops' dark themes make it (light text on near-black, the link and
// highlight colours of such themes).
enum class Shade { Light, Dark };

inline const QList<Shade> kShades = {Shade::Light, Shade::Dark};

QPalette paletteFor(Shade shade);
QString shadeName(Shade shade);

// The palette for the whole application, as a theme change on the desktop sets it;
// returns once every widget has had the change (it travels as posted events).
void usePalette(const QPalette &palette);

// Fusion with the shade's palette.
void useLook(Shade shade);

} // namespace tarnwell::test
