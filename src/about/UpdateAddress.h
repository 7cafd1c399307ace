#pragma once

#include <QString>
#include <QUrl>

namespace tarnwell {

class DataFolder;

// Where the version check finds its three documents. TARNWELL_UPDATE_URL wins over
// "[Update] BaseUrl=" in tarnwell.ini, which wins over the maker's folder. Only
// http and https addresses count; anything else falls back to the next source.
class UpdateAddress
{
public:
    static UpdateAddress locate(const DataFolder &folder);
    explicit UpdateAddress(const QUrl &base);

    const QUrl &base() const { return m_base; }
    // One document of the folder ("ver.txt", "note.rtf", "update.htm").
    QUrl document(const QString &name) const;

    // An http or https address with a host; a folder address gets its closing "/".
    static QUrl parseBase(const QString &text);

private:
    QUrl m_base;
};

} // namespace tarnwell
