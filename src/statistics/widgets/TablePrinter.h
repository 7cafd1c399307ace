#pragma once

#include <QDateTime>
#include <QString>

class QAbstractItemModel;
class QPagedPaintDevice;

namespace tarnwell {

// Prints a table, portrait, without borders: the title at the top centre, the date at
// the top left, the time at the top right and "Page" n at the bottom right of each
// page, the headings on every page; margins and column spacing of 20 points.
// Columns take the widths given (screen pixels), scaled to fit the page. False when
// the device could not be painted on.
bool printTable(QPagedPaintDevice &device, const QAbstractItemModel &model, const QList<int> &widths,
                const QString &title, const QString &date, const QString &time);

} // namespace tarnwell
