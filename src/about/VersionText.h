#pragma once

#include <QByteArrayView>
#include <QString>

namespace tarnwell {

// "ver.txt": line 1 the latest version, line 2 the date of that version.
struct VersionText
{
    static constexpr int kMaxLength = 64;

    QString version; // at most kMaxLength characters, kept exactly otherwise
    QString date;    // empty when the document has no second line

    // Lines end with LF, CR LF or CR; UTF-8 is read as such, other bytes as Latin-1;
    // a UTF-8 byte-order mark is dropped. Each line is cut to kMaxLength characters.
    static VersionText parse(QByteArrayView bytes);
};

// What the check concludes. The comparison is exact: any other text, an older
// version number or a trailing blank too, counts as a newer version.
struct VersionVerdict
{
    bool latest = false;
    QString message; // the box: information when latest, warning otherwise
    QString status;  // the status bar
    QString title;   // the dialog's title line; empty means unchanged

    static VersionVerdict judge(const VersionText &text, const QString &running);
};

} // namespace tarnwell
