#pragma once

class QCoreApplication;

namespace tarnwell {

// Installs the program's messages and Qt's own in the system's language, where a
// catalogue for it is found; English, the sources' language, needs none but for
// its plural forms. The translators belong to the application object.
void installTranslations(QCoreApplication &application);

} // namespace tarnwell
