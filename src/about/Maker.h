#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace tarnwell {

// Who makes Tarnwell: the details the about box shows and the addresses it opens.
struct Maker
{
    static QString name();
    static QStringList postalAddress();
    static QString telephone();
    static QString webAddress(); // as shown
    static QUrl homePage();
    // The folder that holds "ver.txt", "note.rtf" and "update.htm".
    static QUrl updateFolder();
};

} // namespace tarnwell
