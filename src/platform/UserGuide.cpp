/*
 * Locates the user's guide and maps anchors to the pages that hold them. topic calls anchors,
 * which reads and scans every *.html page on each call, and falls back to index.html when the
 * anchor is not found.
 */
#include "UserGuide.h"

#include "InstalledFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace tarnwell {

namespace {

const QString kContents = QStringLiteral("index.html");

// The pages are written here, so a plain pattern suffices: name="..." on an <a>, or
// id="..." on any element.
const QRegularExpression &anchorPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"((?:<a\s[^>]*\bname|\bid)\s*=\s*"([^"]+)\")"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

UserGuide UserGuide::installed()
{
    return UserGuide(installedGuideFolder());
}

QString UserGuide::contextAnchor(int context)
{
    // For example, context 2050 gives "context-2050".
    return QStringLiteral("context-%1").arg(context);
}

bool UserGuide::isPresent() const
{
    return QFile::exists(QDir(m_folder).filePath(kContents));
}

QUrl UserGuide::topic(const QString &anchor) const
{
    // isPresent tests only for index.html; without that file no URL is given, even when other
    // pages exist.
    if (!isPresent())
        return {};
    const QDir dir(m_folder);
    if (!anchor.isEmpty()) {
        const QString page = anchors().value(anchor);
        if (!page.isEmpty()) {
            QUrl url = QUrl::fromLocalFile(dir.filePath(page));
            url.setFragment(anchor);
            return url;
        }
    }
    return QUrl::fromLocalFile(dir.filePath(kContents));
}

QHash<QString, QString> UserGuide::anchors() const
{
    QHash<QString, QString> found;
    const QDir dir(m_folder);
    // Pages are read in name order and insert replaces, so an anchor found on several pages maps
    // to the last of them by name.
    for (const QString &page : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(page));
        // An unreadable page is skipped, and its anchors then lead to the contents instead.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &m : anchorPattern().globalMatch(text))
            found.insert(m.captured(1), page);
    }
    return found;
}

} // namespace tarnwell
