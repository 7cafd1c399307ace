#pragma once

#include <QString>

namespace tarnwell {

// The readable text of an HTML body: tags removed, the contents of script, style and
// head dropped, line breaks where blocks end and the common entities decoded. Nothing
// the page refers to (images, style sheets) is fetched.
QString htmlToText(const QString &html);

} // namespace tarnwell
