#pragma once

#include <QFileDevice>
#include <QString>

namespace tarnwell {

// The data folder holds the user's correspondents (the white list) and the subjects
// of their mail (the log): only the user may read it.
namespace PrivateFiles {

inline constexpr QFileDevice::Permissions kFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions kFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Closes the folder and the files directly in it (where Tarnwell writes) to everyone
// but the user; links and subfolders are left as they are. False when something
// could not be changed.
bool tighten(const QString &folder);

} // namespace PrivateFiles

} // namespace tarnwell
