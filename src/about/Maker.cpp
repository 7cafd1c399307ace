/*
 * Returns fixed contact details and addresses as literal constants; nothing is read at run time.
 */
#include "Maker.h"

namespace tarnwell {

QString Maker::name()
{
    return QStringLiteral("Velmora Corporation");
}

QStringList Maker::postalAddress()
{
    return {QStringLiteral("17 Quarry Lane, Unit 4"), QStringLiteral("Fernhollow, ON  K0L 9Z9"),
            QStringLiteral("Canada")};
}

QString Maker::telephone()
{
    // 555-01xx numbers are set aside for fiction.
    return QStringLiteral("Tel: +1 613 555 0147");
}

QString Maker::webAddress()
{
    return QStringLiteral("www.velmora.example");
}

QUrl Maker::homePage()
{
    return QUrl(QStringLiteral("https://www.velmora.example/"));
}

QUrl Maker::updateFolder()
{
    // The folder ends in a slash, so a relative name such as "ver.txt" resolved against it lands
    // inside the folder instead of replacing its last segment.
    return QUrl(QStringLiteral("https://www.velmora.example/tarnwell/update/"));
}

} // namespace tarnwell
