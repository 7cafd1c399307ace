#pragma once

#include <QString>

namespace tarnwell {

// The sensitivity dialog's choice, "Ascii"/"Range" of the spam options file, read and
// written on its own at once (the other options wait for the next save).
int storedNonEnglishRange(const QString &optionsPath); // 0 when absent
bool storeNonEnglishRange(const QString &optionsPath, int range);

} // namespace tarnwell
