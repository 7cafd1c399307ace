#pragma once

#include <QList>
#include <QString>

namespace tarnwell {

// A mail program this system may have: its name in the chooser and the file name
// of its executable, which the file search looks for.
struct KnownMailProgram
{
    QString name;
    QString executable;
};

// In the chooser's order, after "Other"; detection takes the first found on PATH.
QList<KnownMailProgram> knownMailPrograms();

} // namespace tarnwell
