#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

namespace tarnwell {

// The HTML user's guide in one folder: index.html (the contents) and the pages it
// links. A topic ("Spam_Settings") or a control's context number (2050, written as
// the anchor "context-2050") is an anchor in one of the pages; which page holds it is
// read from the pages themselves, so a page can be split or renamed freely.
class UserGuide
{
public:
    explicit UserGuide(QString folder) : m_folder(std::move(folder)) {}

    // The guide installed beside the program (see InstalledFiles).
    static UserGuide installed();

    static QString contextAnchor(int context);

    const QString &folder() const { return m_folder; }
    bool isPresent() const;

    // The page holding anchor, with the anchor as its fragment; the contents when no
    // page holds it (or anchor is empty); an empty URL when there is no guide.
    QUrl topic(const QString &anchor) const;

    // Every anchor (<a name> or an id) of every page, with the page's file name.
    QHash<QString, QString> anchors() const;

private:
    QString m_folder;
};

} // namespace tarnwell
