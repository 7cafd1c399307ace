/*
 * Splits the folder part off a log path and, for the monthly or quarterly choice, replaces the
 * file name with one built from today's date.
 */
#include "LogFileName.h"

#include "accounts/GeneralOptions.h"
#include "platform/JoinPath.h"
#include "platform/RegionalFormats.h"

namespace tarnwell {

QString logFolderPart(const QString &path)
{
    qsizetype end = path.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    // Takes the furthest separator; with none, end is -1 and left(0) gives an empty folder.
    end = std::max({end, path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char(':'))});
#endif
    return path.left(end + 1);
}

QString applyLogNameRule(const QString &path, LogNameChoice choice, const QDate &today,
                         const RegionalFormats &formats)
{
    // For example, 2025 gives "25" and 2001 gives "01".
    const QString year = QStringLiteral("%1").arg(today.year() % 100, 2, 10, QLatin1Char('0'));
    QString name;
    switch (choice) {
    case LogNameChoice::AsIs:
        return path;
    case LogNameChoice::Month:
        name = formats.shortMonthName(today.month()) + year;
        break;
    case LogNameChoice::Quarter:
        // For example, month 11 gives (11 - 1) / 3 + 1 = 4, so "Q4_".
        name = QStringLiteral("Q%1_").arg((today.month() - 1) / 3 + 1) + year;
        break;
    }
    return JoinPath(logFolderPart(path), name + QStringLiteral(".txt"));
}

} // namespace tarnwell
